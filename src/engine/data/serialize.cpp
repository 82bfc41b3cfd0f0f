/*
 * Turns Value trees into CBOR bytes or JSON text and back. Both decoders feed reader events into
 * ValueBuilder: from_cbor goes through parse() and nlohmann's SAX interface, from_json through
 * read_json. The encoders walk the tree recursively: CborWriter appends bytes directly, while
 * JsonConverter first builds an ordered_json that is then dumped. Both directions hold to the same
 * depth cap, byte cap, UTF-8 check and ban on non-finite reals. Failure yields nullopt, with the
 * reason stored in the caller's error string when one is given.
 */
#include "engine/data/serialize.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/json_reader.h"

namespace eng {
namespace {

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Builds a Value from parser events. Refuses, by returning false, everything the stored forms do
// not allow; the parser then stops at once, so a deep or long input costs no more than its bytes.
class ValueBuilder {
public:
    using json = nlohmann::json;

    // consumed, when given, counts the bytes the reader has taken so far.
    ValueBuilder(bool cbor, size_t input_size, const size_t* consumed)
        : cbor_(cbor), input_size_(input_size), consumed_(consumed) {}

    bool null() { return add(Value()); }
    bool boolean(bool v) { return add(Value(v)); }
    // CBOR stores a negative as n, meaning -1 - n. With n = 2^63 the result is one below INT64_MIN
    // and arrives here as INT64_MAX, so the sign alone reveals the wrap.
    bool number_integer(json::number_integer_t v) {
        // The binary reader only reports negative numbers here; a non-negative one means a
        // negative integer below INT64_MIN wrapped around.
        if (cbor_ && v >= 0) return fail("integer below the 64-bit range");
        return add(Value(static_cast<int64_t>(v)));
    }
    // Values hold signed 64-bit integers: 2^63 - 1 passes and 2^63 is refused, where the cast
    // would otherwise turn it negative.
    bool number_unsigned(json::number_unsigned_t v) {
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return fail("integer above the 64-bit range");
        return add(Value(static_cast<int64_t>(v)));
    }
    // In text, "1e20" is accepted as a real, while the same number written as 1 and twenty zeros
    // has no '.', 'e' or 'E' and is refused.
    bool number_float(json::number_float_t v, const std::string& literal) {
        if (!std::isfinite(v)) return fail("NaN or infinite number");
        // The text parser turns integer literals too large for 64 bits into reals; refuse them
        // instead of changing their type and value.
        if (!cbor_ && literal.find_first_of(".eE") == std::string::npos)
            return fail("integer outside the 64-bit range");
        return add(Value(static_cast<double>(v)));
    }
    bool string(std::string& v) {
        if (!is_valid_utf8(v)) return fail("text is not valid UTF-8");
        return add(Value(std::move(v)));
    }
    bool binary(json::binary_t&) { return fail("byte strings are not values"); }
    // The map is attached to its parent before it is filled, and the stack keeps a second handle
    // to the same container, so later members show up in the parent too. add() must come before
    // the push, or the map would be added to itself. It also uses key_ at once, before keys inside
    // the new map overwrite it.
    bool start_object(std::size_t elements) {
        if (!open(elements)) return false;
        Value m = Value::new_map();
        if (!add(m)) return false;
        stack_.push_back(std::move(m));
        return true;
    }
    // A repeated key is refused before its value is read. The accepted key waits in key_ until the
    // next add() stores a value under it.
    bool key(std::string& k) {
        // The text reader has checked its keys already; the binary reader has not.
        if (cbor_ && !is_valid_utf8(k)) return fail("key is not valid UTF-8");
        if (stack_.empty() || !stack_.back().is_map()) return fail("key outside a map");
        if (stack_.back().map()->has(k)) return fail("duplicate key \"" + k + "\"");
        key_ = std::move(k);
        return true;
    }
    // The kind of the closed container is not compared; matching brackets is left to the reader
    // that sends the events.
    bool end_object() { return close(); }
    bool start_array(std::size_t elements) {
        if (!open(elements)) return false;
        Value l = Value::new_list();
        if (!add(l)) return false;
        stack_.push_back(std::move(l));
        return true;
    }
    bool end_array() { return close(); }

    // The text reader's events: it has already checked the grammar, the UTF-8, the integer range
    // and that reals are finite. Keys arrive through key() above.
    bool integer(int64_t v) { return add(Value(v)); }
    bool real(double v) { return add(Value(v)); }
    bool text(std::string& v) { return add(Value(std::move(v))); }
    // The text reader announces no element count, so the largest size_t stands for "unknown",
    // which open() exempts from its length check.
    bool begin_object() { return start_object(static_cast<std::size_t>(-1)); }
    bool begin_array() { return start_array(static_cast<std::size_t>(-1)); }

    // A reason already set by fail() is kept, as it is more specific than the parser's message.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& ex) {
        if (reason_.empty()) reason_ = "at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

    // root_ is set as soon as the outermost container opens, so a value counts as complete only
    // once the stack is empty again.
    std::optional<Value> result() const {
        if (!root_ || !stack_.empty()) return std::nullopt;
        return root_;
    }
    const std::string& reason() const { return reason_; }

private:
    bool fail(std::string why) {
        reason_ = std::move(why);
        return false;
    }
    // Runs before a container is created. The stack size is the current depth, so exactly
    // MAX_DECODE_DEPTH nested containers are allowed. With 3 of 10 bytes consumed, a declared
    // length of 1000 is compared with 7 and refused. For maps the count is of pairs, which makes
    // the bound looser but still valid.
    bool open(std::size_t elements) {
        if (stack_.size() >= static_cast<size_t>(MAX_DECODE_DEPTH)) return fail("nesting too deep");
        // Every element takes at least one byte, so a declared length beyond the bytes left is a lie.
        const size_t left = consumed_ ? input_size_ - std::min(*consumed_, input_size_) : input_size_;
        if (elements != static_cast<std::size_t>(-1) && elements > left)
            return fail("length larger than the bytes left");
        return true;
    }
    bool close() {
        if (stack_.empty()) return fail("unbalanced end");
        stack_.pop_back();
        return true;
    }
    // Places every finished scalar and every newly opened container. For {"a":[1]}, key() stores
    // "a", the list is set under "a" and pushed, then 1 is appended to the list; closing only pops
    // handles.
    bool add(Value v) {
        if (stack_.empty()) {
            if (root_) return fail("more than one value");
            root_ = std::move(v);
            return true;
        }
        Value& top = stack_.back();
        if (ValueList* l = top.list()) {
            l->push_back(std::move(v));
        } else {
            // Only lists and maps are ever pushed, so a top that is not a list is a map, and key()
            // has run for this value.
            top.map()->set(key_, std::move(v));
        }
        return true;
    }

    // Selects the checks that one reader needs and the other has already made.
    bool cbor_;
    size_t input_size_;
    const size_t* consumed_;
    std::vector<Value> stack_;  // handles to the open containers, innermost last
    std::optional<Value> root_;
    std::string key_;
    std::string reason_;
};

// ---- binary encoding ----

class CborWriter {
public:
    // The buffer is borrowed and must outlive the writer. Bytes are appended, and a failed write
    // leaves a partial encoding in it.
    explicit CborWriter(std::vector<uint8_t>& out) : out_(out) {}

    // The size is tested on entry for each value, which stops a container shared many times from
    // expanding without bound. A single long text can still pass the cap after this test, so the
    // caller has to check the final size.
    bool write(const Value& v, int depth) {
        if (out_.size() > MAX_DECODE_BYTES) return fail("value larger than the size cap");
        switch (v.type()) {
            case Value::Type::null:
                out_.push_back(0xF6);
                return true;
            case Value::Type::boolean:
                out_.push_back(v.as_bool() ? 0xF5 : 0xF4);
                return true;
            case Value::Type::integer: {
                const int64_t i = v.as_int();
                if (i >= 0) {
                    head(0, static_cast<uint64_t>(i));
                } else {
                    // For example, -500 becomes 499 and is written as 39 01 F3; INT64_MIN becomes
                    // INT64_MAX.
                    head(1, static_cast<uint64_t>(~i));  // -1 - i without overflow
                }
                return true;
            }
            case Value::Type::real: {
                const double d = v.as_real();
                if (!std::isfinite(d)) return fail("NaN or infinite number");
                // The bit pattern is copied and shifted out highest byte first, so the output does
                // not depend on the host's byte order. 1.5 gives FB 3F F8 and six zero bytes.
                // Reals are never narrowed to a shorter form.
                uint64_t bits;
                std::memcpy(&bits, &d, sizeof bits);
                out_.push_back(0xFB);
                for (int s = 56; s >= 0; s -= 8) out_.push_back(static_cast<uint8_t>(bits >> s));
                return true;
            }
            case Value::Type::text:
                return text(v.as_text());
            case Value::Type::list: {
                // Only containers are held to the depth cap; scalars inside the deepest permitted
                // container still pass, as they do when decoding.
                if (depth >= MAX_DECODE_DEPTH) return fail("nesting too deep");
                const ValueList& l = *v.list();
                head(4, l.size());
                for (const Value& e : l)
                    if (!write(e, depth + 1)) return false;
                return true;
            }
            case Value::Type::map: {
                if (depth >= MAX_DECODE_DEPTH) return fail("nesting too deep");
                const ValueMap& m = *v.map();
                head(5, m.size());
                // Pairs are written in the map's own iteration order, without sorting.
                for (const auto& [k, e] : m) {
                    if (!text(k) || !write(e, depth + 1)) return false;
                }
                return true;
            }
        }
        return fail("unknown type");
    }
    const std::string& reason() const { return reason_; }

private:
    bool fail(std::string why) {
        reason_ = std::move(why);
        return false;
    }
    // The check comes before the head, so no part of an invalid text is written. The length is in
    // bytes, not characters.
    bool text(const std::string& s) {
        if (!is_valid_utf8(s)) return fail("text is not valid UTF-8");
        head(3, s.size());
        out_.insert(out_.end(), s.begin(), s.end());
        return true;
    }
    // Writes the major type in the top three bits and n in the shortest form that fits. Below 24,
    // n sits in the first byte itself; otherwise the low bits say whether 1, 2, 4 or 8 bytes
    // follow, highest first. A list of 300 elements gives 99 01 2C: 0x80 | 25, then 0x012C.
    void head(uint8_t major, uint64_t n) {
        const auto m = static_cast<uint8_t>(major << 5);
        if (n < 24) {
            out_.push_back(static_cast<uint8_t>(m | n));
        } else if (n <= 0xFF) {
            out_.push_back(m | 24);
            out_.push_back(static_cast<uint8_t>(n));
        } else if (n <= 0xFFFF) {
            out_.push_back(m | 25);
            for (int s = 8; s >= 0; s -= 8) out_.push_back(static_cast<uint8_t>(n >> s));
        } else if (n <= 0xFFFFFFFFu) {
            out_.push_back(m | 26);
            for (int s = 24; s >= 0; s -= 8) out_.push_back(static_cast<uint8_t>(n >> s));
        } else {
            out_.push_back(m | 27);
            for (int s = 56; s >= 0; s -= 8) out_.push_back(static_cast<uint8_t>(n >> s));
        }
    }

    std::vector<uint8_t>& out_;
    std::string reason_;
};

// ---- text encoding ----

class JsonConverter {
public:
    // Fills out from v, recursing with depth + 1 for children. On failure, out may hold a partly
    // built tree and must be discarded.
    bool convert(const Value& v, nlohmann::ordered_json& out, int depth) {
        // Shared containers may repeat; count every node so a value cannot blow up on the way out.
        if (++nodes_ > MAX_DECODE_BYTES) return fail("value larger than the size cap");
        switch (v.type()) {
            case Value::Type::null:
                out = nullptr;
                return true;
            case Value::Type::boolean:
                out = v.as_bool();
                return true;
            case Value::Type::integer:
                out = v.as_int();
                return true;
            case Value::Type::real:
                // nlohmann would dump a NaN or infinity as null, silently changing the value, so
                // it is refused here.
                if (!std::isfinite(v.as_real())) return fail("NaN or infinite number");
                out = v.as_real();
                return true;
            case Value::Type::text:
                // dump() throws on invalid UTF-8 by default; checking first gives a plain reason
                // instead.
                if (!is_valid_utf8(v.as_text())) return fail("text is not valid UTF-8");
                out = v.as_text();
                return true;
            case Value::Type::list:
                if (depth >= MAX_DECODE_DEPTH) return fail("nesting too deep");
                out = nlohmann::ordered_json::array();
                for (const Value& e : *v.list()) {
                    nlohmann::ordered_json j;
                    if (!convert(e, j, depth + 1)) return false;
                    out.push_back(std::move(j));
                }
                return true;
            case Value::Type::map:
                if (depth >= MAX_DECODE_DEPTH) return fail("nesting too deep");
                out = nlohmann::ordered_json::object();
                for (const auto& [k, e] : *v.map()) {
                    if (!is_valid_utf8(k)) return fail("key is not valid UTF-8");
                    nlohmann::ordered_json j;
                    if (!convert(e, j, depth + 1)) return false;
                    // ordered_json keeps members in insertion order, so the text follows the map's
                    // order rather than sorting by key.
                    out[k] = std::move(j);
                }
                return true;
        }
        return fail("unknown type");
    }
    const std::string& reason() const { return reason_; }

private:
    bool fail(std::string why) {
        reason_ = std::move(why);
        return false;
    }
    // Runs on across the whole tree and is never reset, so each top-level value needs a fresh
    // converter.
    size_t nodes_ = 0;
    std::string reason_;
};

// A byte iterator that counts how far the reader has got, so declared lengths can be checked
// against the bytes that remain.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = uint8_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const uint8_t*;
    using reference = const uint8_t&;

    const uint8_t* at;
    // A pointer, so that copies of the iterator made by the parser all advance one counter, the
    // one ValueBuilder reads.
    size_t* consumed;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        ++*consumed;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& o) const { return at == o.at; }
    bool operator!=(const CountingIterator& o) const { return at != o.at; }
};

// size must be the number of bytes between first and last, since both the cap and the builder's
// length check rely on it.
template <typename Input>
std::optional<Value> parse(Input first, Input last, size_t size, bool cbor, const size_t* consumed,
                           std::string* error) {
    if (size == 0) {
        set_error(error, "empty input");
        return std::nullopt;
    }
    if (size > MAX_DECODE_BYTES) {
        set_error(error, "input larger than the size cap");
        return std::nullopt;
    }
    ValueBuilder builder(cbor, size, consumed);
    bool ok = false;
    try {
        // strict makes the parser demand the end of input after the value, so trailing bytes are
        // an error.
        ok = nlohmann::json::sax_parse(
            first, last, &builder,
            cbor ? nlohmann::json::input_format_t::cbor : nlohmann::json::input_format_t::json,
            /*strict=*/true);
    } catch (const std::exception& e) {
        set_error(error, e.what());
        return std::nullopt;
    }
    std::optional<Value> out = ok ? builder.result() : std::nullopt;
    if (!out) set_error(error, builder.reason().empty() ? "malformed input" : builder.reason());
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> to_cbor(const Value& value, std::string* error) {
    std::vector<uint8_t> out;
    CborWriter writer(out);
    // The second test catches output that passed the cap after the writer's last check. In that
    // case the writer has no reason of its own, hence the fallback message.
    if (!writer.write(value, 0) || out.size() > MAX_DECODE_BYTES) {
        set_error(error, writer.reason().empty() ? "value larger than the size cap" : writer.reason());
        return std::nullopt;
    }
    return out;
}

std::optional<Value> from_cbor(std::span<const uint8_t> bytes, std::string* error) {
    size_t consumed = 0;
    // Both ends share the counter, but only the first is advanced. An empty span is turned away by
    // parse() before anything is dereferenced.
    return parse(CountingIterator{bytes.data(), &consumed},
                 CountingIterator{bytes.data() + bytes.size(), &consumed}, bytes.size(), true, &consumed,
                 error);
}

// A negative indent gives nlohmann's compact single-line form; zero or more puts elements on
// separate lines.
std::optional<std::string> to_json(const Value& value, int indent, std::string* error) {
    nlohmann::ordered_json j;
    JsonConverter conv;
    if (!conv.convert(value, j, 0)) {
        set_error(error, conv.reason());
        return std::nullopt;
    }
    try {
        std::string text = j.dump(indent);
        // The node count does not bound the text length: long strings, escapes and indentation all
        // add to it, so the finished text is measured too.
        if (text.size() > MAX_DECODE_BYTES) {
            set_error(error, "value larger than the size cap");
            return std::nullopt;
        }
        return text;
    } catch (const std::exception& e) {
        set_error(error, e.what());
        return std::nullopt;
    }
}

std::optional<Value> from_json(std::string_view text, std::string* error) {
    if (text.size() > MAX_DECODE_BYTES) {
        set_error(error, "input larger than the size cap");
        return std::nullopt;
    }
    // No byte counter is needed, because JSON text declares no lengths.
    ValueBuilder builder(false, text.size(), nullptr);
    JsonReadError why;
    std::optional<Value> out =
        read_json(text, builder, &why, MAX_DECODE_DEPTH) ? builder.result() : std::nullopt;
    // A grammar error carries its line and column. When the builder stopped the reading, as for a
    // duplicate key, why.what is empty and the builder's reason is given without a position.
    if (!out)
        set_error(error, !why.what.empty()           ? why.text()
                         : !builder.reason().empty() ? builder.reason()
                                                     : "malformed input");
    return out;
}

// ASCII is stepped over here because utf8_sequence() expects a first byte of 0x80 or more. It
// returns 0 for a truncated, overlong or surrogate sequence. Empty text is valid.
bool is_valid_utf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const size_t n = json_detail::utf8_sequence(p, end);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

}  // namespace eng
