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
#include <vector>

#include "platform/EaseCurve.h"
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

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vec2& value) = 0;
    virtual void Field(std::string_view name, Vec2Int& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Quat& value) = 0;
    virtual void Field(std::string_view name, ColorRGBA& value) = 0;
    virtual void Field(std::string_view name, EaseCurve& value) = 0;
    virtual void Field(std::string_view name, std::vector<ColorRGBA>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
    // A reference to an asset: `asset` is the slot holding it.
    virtual void Asset(std::string_view name, const Object*& asset, FieldType type) = 0;
    virtual void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) = 0;
    // A reference to a node or component of the scene or of the same template.
    virtual void Reference(std::string_view name, ObjectId& target, FieldType type) = 0;
    virtual void ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) = 0;

    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }
    template <class T>
    void Field(std::string_view name, AssetRef<T>& ref) {
        Asset(name, ref._asset, FieldType::Of<T>());
    }
    template <class T>
    void Field(std::string_view name, std::vector<AssetRef<T>>& refs) {
        AssetList(name,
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
        ReferenceList(name,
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
