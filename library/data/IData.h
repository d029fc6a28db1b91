#pragma once
// A record kept by a DataController. Besides Init() it declares its fields once with
// `void Fields(FieldVisitor&)` (platform/Fields.h); both file formats are written through that
// declaration, so a field added there is saved and loaded without further code.

class IData {
public:
    virtual ~IData() = default;
    // Fills a record made on the first run, before it is written for the first time.
    virtual void Init() = 0;
};
