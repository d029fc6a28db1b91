/*
 * Spells a record as text in two steps. The walk over its fields appends names to one buffer and
 * values to another, and notes where each begins and ends; Write then sorts those notes and copies
 * the pieces to the output in name order. A value that cannot be spelled here clears `_plain`, and
 * Write gives up before it touches the output.
 */
#include "engine/store/RecordText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Quaternions this short are left to RecordWriter, which decides whether they still have a
// direction (well above the length it refuses, so the two never disagree on one).
constexpr double kPlainlyLongQuaternion = 1e-3;

// Each value as engine/json writes it for the store (floats widened to doubles), appended to
// `out`; false for what only RecordWriter may judge.
bool Append(JsonText& out, float value);
// Declared ahead of AppendArray so that ordinary lookup inside that template finds it for colour
// elements; an overload first declared after the template is found only through its argument's
// namespace.
bool Append(JsonText& out, ColorRGBA c);
template <class Elements>
bool AppendArray(JsonText& out, const Elements& elements);

bool Append(JsonText& out, float value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) return false;
    out.Number(static_cast<double>(value));
    return true;
}
bool Append(JsonText& out, int value) {
    out.Integer(value);
    return true;
}
bool Append(JsonText& out, bool value) {
    out.Bool(value);
    return true;
}
bool Append(JsonText& out, const std::string& value) {
    out.String(value);
    return true;
}

template <class Elements>
bool AppendArray(JsonText& out, const Elements& elements) {
    out.Raw('[');
    bool first = true;
    for (const auto& element : elements) {
        // True only the first time round, so commas stand between elements and an empty list gives
        // [].
        if (!std::exchange(first, false)) out.Raw(',');
        // This leaves an unclosed array behind, which does no harm: `_plain` goes false and the
        // next Write clears the buffer.
        if (!Append(out, element)) return false;
    }
    out.Raw(']');
    return true;
}

bool Append(JsonText& out, Vec2 v) {
    return AppendArray(out, std::array{v.x, v.y});
}
bool Append(JsonText& out, Vec2Int v) {
    return AppendArray(out, std::array{v.x, v.y});
}
bool Append(JsonText& out, Vec3 v) {
    return AppendArray(out, std::array{v.x, v.y, v.z});
}
bool Append(JsonText& out, ColorRGBA c) {
    return AppendArray(out, std::array{c.r, c.g, c.b, c.a});
}
bool Append(JsonText& out, Quat q) {
    // Squared as doubles, since the square of a large float would overflow a float.
    const double length = std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                                    static_cast<double>(q.z) * q.z + static_cast<double>(q.w) * q.w);
    // Written as a negated "greater than" so that a NaN length is refused too. A quaternion of
    // (0.0005, 0, 0, 0) falls under the limit and is refused; (0, 0, 0, 1) passes and is written
    // as it stands, not normalised.
    if (!(length > kPlainlyLongQuaternion) || !std::isfinite(length)) return false;
    return AppendArray(out, std::array{q.x, q.y, q.z, q.w});
}
bool Append(JsonText& out, EaseCurve ease) {
    // Relies on Unset being the lowest value and InOutBounce the highest; a curve added after it
    // is refused until this bound moves.
    if (ease < EaseCurve::Unset || ease > EaseCurve::InOutBounce) return false;
    out.String(EaseCurveName(ease));
    return true;
}
template <class Element>
bool Append(JsonText& out, const std::vector<Element>& list) {
    return AppendArray(out, list);
}

void AppendAssetPath(JsonText& out, const Object* asset) {
    if (asset)
        out.String(asset->Name());
    else
        out.Null();
}

// Room for the largest records a game keeps (a few dozen fields), made up front.
constexpr std::size_t kValueRoom = 4096;
constexpr std::size_t kNameRoom = 1024;
constexpr std::size_t kFieldRoom = 64;

}  // namespace

RecordText::RecordText() {
    _values.Buffer().reserve(kValueRoom);
    _names.reserve(kNameRoom);
    _written.reserve(kFieldRoom);
}

bool RecordText::Write(SettingsAsset& record, std::string_view type, JsonText& out) {
    _values.Clear();
    _names.clear();
    _written.clear();
    _plain = true;
    record.Fields(*this);
    // Checked before anything is appended, as is the duplicate test below, so `out` is unchanged
    // on failure.
    if (!_plain) return false;
    // The library's objects keep their members sorted by name.
    std::sort(_written.begin(), _written.end(),
              [this](const Written& a, const Written& b) { return NameOf(a) < NameOf(b); });
    // After the sort, equal names are neighbours, so comparing each with the one before finds
    // every duplicate.
    for (std::size_t i = 1; i < _written.size(); ++i)
        if (NameOf(_written[i]) == NameOf(_written[i - 1])) return false;
    out.Raw("{\"fields\":{");
    for (std::size_t i = 0; i < _written.size(); ++i) {
        if (i > 0) out.Raw(',');
        out.String(NameOf(_written[i]));
        out.Raw(':');
        // Values lie in `_values` with nothing between them, so only the offsets tell them apart.
        // Fields lives = 3 and then coins = 12 give the text 312 with spans 0 to 1 and 1 to 3, and
        // come out as "coins":12,"lives":3.
        out.Raw(
            std::string_view(_values.Text()).substr(_written[i].begin, _written[i].end - _written[i].begin));
    }
    out.Raw("},\"record\":");
    out.String(type);
    out.Raw('}');
    return true;
}

// Keeps offsets rather than views, because both buffers may move as they grow. The end of the
// value stays 0 until End fills it in.
void RecordText::Begin(std::string_view name) {
    const std::size_t nameBegin = _names.size();
    _names.append(name);
    _written.push_back({nameBegin, _names.size(), _values.Size(), 0});
}

// Closes the field opened last, so each Begin needs its End before the next Begin.
void RecordText::End() {
    _written.back().end = _values.Size();
}

void RecordText::Value(std::string_view name, FieldValue value) {
    Begin(name);
    if (!std::visit([&](auto* slot) { return Append(_values, *slot); }, value)) _plain = false;
    End();
}

void RecordText::Asset(std::string_view name, const Object*& asset, FieldType) {
    Begin(name);
    AppendAssetPath(_values, asset);
    End();
}

void RecordText::AssetList(std::string_view name, ListSlot<const Object*> list, FieldType) {
    Begin(name);
    _values.Raw('[');
    for (std::size_t i = 0, n = list.size(list.list); i < n; ++i) {
        if (i > 0) _values.Raw(',');
        AppendAssetPath(_values, *list.at(list.list, i));
    }
    _values.Raw(']');
    End();
}

}  // namespace engine
