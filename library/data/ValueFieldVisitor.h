#pragma once
// Base of the visitors that carry a record to and from a data file. A data file outlives the
// run that wrote it, so it holds plain values only: a field that refers to an asset or to an
// object of the scene cannot be written or read, and says so instead of being dropped.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Fields.h"

class ValueFieldVisitor : public FieldVisitor {
public:
    explicit ValueFieldVisitor(std::string path) : _path(std::move(path)) {}

    void Asset(std::string_view name, const Object*& asset, FieldType type) override;
    void AssetList(std::string_view name, ListSlot<const Object*> list, FieldType type) override;
    void Reference(std::string_view name, ObjectId& target, FieldType type) override;
    void ReferenceList(std::string_view name, ListSlot<ObjectId> list, FieldType type) override;

protected:
    const std::string& Path() const { return _path; }
    // Throws a DataFileError naming the file and the field.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

    // Data files hold the value kinds of the library's own records; number lists are not
    // among them.
    template <class T>
    static constexpr bool kNumberList =
        std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>;
    template <class List>
    [[noreturn]] void RefuseNumberList(std::string_view field) const {
        Fail(field, std::is_same_v<List, std::vector<int>>
                        ? "is a list of integers, which a data file cannot hold"
                        : "is a list of floats, which a data file cannot hold");
    }

private:
    std::string _path;
};
