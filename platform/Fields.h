#pragma once
// One declaration of an object's fields, visited by everything that needs them: the content
// loader, the save store, template instantiation (remapping references) and the debug overlay.
//
//   void Fields(FieldVisitor& v) override {
//       v.Field("MoveSpeed", _moveSpeed);
//       v.Field("BoxTemplate", _boxTemplate);
//   }

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/EaseCurve.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"

// A reference to an authored asset (a template or a settings record) by its content path.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(const T* asset) : _asset(asset) {}
    const T* Get() const { return static_cast<const T*>(_asset); }
    const T* operator->() const { return Get(); }
    const T& operator*() const { return *Get(); }
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const AssetRef&) const = default;

private:
    friend class FieldVisitor;
    const Object* _asset = nullptr;
};

// The type a reference field accepts, for visitors that resolve or check references.
struct FieldType {
    const std::string& (*name)();
    bool (*accepts)(const Object& object);
    template <class T>
    static FieldType Of() {
        return {&TypeNameOf<T>, [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
    }
};

// Every plain value kind a field can hold, as a pointer to the field.
using FieldValue =
    std::variant<bool*, int*, float*, std::string*, Vec2*, Vec2Int*, Vec3*, Quat*, ColorRGBA*, EaseCurve*,
                 std::vector<int>*, std::vector<float>*, std::vector<ColorRGBA>*, std::vector<std::string>*>;

// Untyped access to a list field, so visitors can resize it and reach each element.
template <class Element>
struct ListSlot {
    void* list;
    std::size_t (*size)(void* list);
    void (*resize)(void* list, std::size_t n);
    Element* (*at)(void* list, std::size_t i);
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // A plain value; every visitor handles each kind FieldValue can point at.
    virtual void Value(std::string_view name, FieldValue value) = 0;
    // A reference to an asset: `asset` is the slot holding it.
    virtual void Asset(std::string_view name, const Object*& asset, FieldType type) = 0;
    virtual void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) = 0;
    // A reference to a node or component of the scene or of the same template.
    virtual void Reference(std::string_view name, ObjectId& target, FieldType type) = 0;
    virtual void ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) = 0;
    // An enum, as the int content spells it, with the names of its values (empty when the enum
    // names none). Visitors that need no names take it as the int it is.
    virtual void Enum(std::string_view name, int& value, std::span<const EnumName> names) {
        (void)names;
        Value(name, &value);
    }

    void Field(std::string_view name, bool& value) { Value(name, &value); }
    void Field(std::string_view name, int& value) { Value(name, &value); }
    void Field(std::string_view name, float& value) { Value(name, &value); }
    void Field(std::string_view name, std::string& value) { Value(name, &value); }
    void Field(std::string_view name, Vec2& value) { Value(name, &value); }
    void Field(std::string_view name, Vec2Int& value) { Value(name, &value); }
    void Field(std::string_view name, Vec3& value) { Value(name, &value); }
    void Field(std::string_view name, Quat& value) { Value(name, &value); }
    void Field(std::string_view name, ColorRGBA& value) { Value(name, &value); }
    void Field(std::string_view name, EaseCurve& value) { Value(name, &value); }
    void Field(std::string_view name, std::vector<int>& value) { Value(name, &value); }
    void Field(std::string_view name, std::vector<float>& value) { Value(name, &value); }
    void Field(std::string_view name, std::vector<ColorRGBA>& value) { Value(name, &value); }
    void Field(std::string_view name, std::vector<std::string>& value) { Value(name, &value); }

    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Enum(name, raw, EnumNamesOf<E>());
        value = static_cast<E>(raw);
    }
    template <class T>
    void Field(std::string_view name, AssetRef<T>& ref) {
        Asset(name, ref._asset, FieldType::Of<T>());
    }
    template <class T>
    void Field(std::string_view name, std::vector<AssetRef<T>>& refs) {
        AssetList(
            name,
            {&refs, &Size<AssetRef<T>>, &Resize<AssetRef<T>>,
             [](void* l, std::size_t i) { return &(*static_cast<std::vector<AssetRef<T>>*>(l))[i]._asset; }},
            FieldType::Of<T>());
    }
    template <class T>
    void Field(std::string_view name, Ref<T>& ref) {
        Reference(name, ref.IdSlot(), FieldType::Of<T>());
    }
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& refs) {
        ReferenceList(
            name,
            {&refs, &Size<Ref<T>>, &Resize<Ref<T>>,
             [](void* l, std::size_t i) { return &(*static_cast<std::vector<Ref<T>>*>(l))[i].IdSlot(); }},
            FieldType::Of<T>());
    }

private:
    template <class E>
    static std::size_t Size(void* l) {
        return static_cast<std::vector<E>*>(l)->size();
    }
    template <class E>
    static void Resize(void* l, std::size_t n) {
        static_cast<std::vector<E>*>(l)->resize(n);
    }
};
