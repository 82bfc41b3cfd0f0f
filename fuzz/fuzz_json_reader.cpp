// The engine's JSON text reader against the JSON library's strict reader, event by event: both must
// accept the same texts and report the same values, except where the engine is stricter on
// purpose (integers beyond the 64-bit range, reals too large, nesting past its limit, a NUL byte). The layout
// documents built from the engine's reader must equal the values the data reader makes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layout_json.h"
#include "engine/data/json_reader.h"
#include "engine/data/serialize.h"

namespace {

constexpr int MAX_DEPTH = 64;

// What a reader reported, flattened: one entry per event.
struct Events {
    std::vector<std::string> list;
    bool out_of_range = false;  // a number the engine refuses by design
    int depth = 0;
    int deepest = 0;

    bool add(std::string e) {
        list.push_back(std::move(e));
        return true;
    }
    bool open(const char* what) {
        deepest = std::max(deepest, ++depth);
        return add(what);
    }
    bool close(const char* what) {
        --depth;
        return add(what);
    }
    static std::string real_text(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return "r" + std::to_string(bits);
    }
};

// The engine's side.
struct EngineEvents : Events {
    bool null() { return add("n"); }
    bool boolean(bool v) { return add(v ? "t" : "f"); }
    bool integer(int64_t v) { return add("i" + std::to_string(v)); }
    bool real(double v) { return add(real_text(v)); }
    bool text(std::string& v) { return add("s" + v); }
    bool key(std::string& v) { return add("k" + v); }
    bool begin_object() { return open("{"); }
    bool end_object() { return close("}"); }
    bool begin_array() { return open("["); }
    bool end_array() { return close("]"); }
};

// The library's side, through its event interface.
struct LibraryEvents : Events {
    using json = nlohmann::json;
    bool null() { return add("n"); }
    bool boolean(bool v) { return add(v ? "t" : "f"); }
    bool number_integer(json::number_integer_t v) { return add("i" + std::to_string(v)); }
    bool number_unsigned(json::number_unsigned_t v) {
        if (v > uint64_t(INT64_MAX)) out_of_range = true;
        return add("i" + std::to_string(v));
    }
    bool number_float(json::number_float_t v, const std::string& literal) {
        if (!std::isfinite(v) || literal.find_first_of(".eE") == std::string::npos) out_of_range = true;
        return add(real_text(v));
    }
    bool string(std::string& v) { return add("s" + v); }
    bool binary(json::binary_t&) { return false; }
    bool key(std::string& v) { return add("k" + v); }
    bool start_object(std::size_t) { return open("{"); }
    bool end_object() { return close("}"); }
    bool start_array(std::size_t) { return open("["); }
    bool end_array() { return close("]"); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    EngineEvents ours;
    eng::JsonReadError error;
    const bool ours_ok = eng::read_json(text, ours, &error, MAX_DEPTH);
    if (!ours_ok && error.what.empty()) std::abort();  // the handler never stops it

    LibraryEvents theirs;
    bool theirs_ok = false;
    try {
        theirs_ok = nlohmann::json::sax_parse(text, &theirs, nlohmann::json::input_format_t::json, true);
    } catch (const std::exception&) {
        theirs_ok = false;
    }
    if (!theirs_ok) {
        if (ours_ok) std::abort();  // accepted what is not JSON
        return 0;
    }
    // The library takes a NUL byte for the end of the text; no JSON text holds one.
    if (theirs.out_of_range || theirs.deepest > MAX_DEPTH || text.find('\0') != std::string_view::npos) {
        if (ours_ok) std::abort();  // should have been refused
        return 0;
    }
    if (!ours_ok || ours.list != theirs.list) std::abort();

    // The layout reader builds the same document as the library.
    eng::LayoutValue doc;
    std::vector<eng::LayoutDuplicateKey> duplicates;
    if (!eng::read_layout_json(text, doc, duplicates, nullptr)) std::abort();
    // Without keys given twice, the layout document is the value the data reader makes of the text.
    if (duplicates.empty()) {
        const std::optional<eng::Value> value = eng::from_json(text);
        if (!value || !(doc == *value)) std::abort();
    }
    return 0;
}
