// Binary values from untrusted bytes: decoding never crashes, and whatever decodes encodes again
// in both forms to the same value.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/data/serialize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto value = eng::from_cbor(std::span<const uint8_t>(data, size));
    if (!value) return 0;
    auto bytes = eng::to_cbor(*value);
    if (!bytes) std::abort();
    auto again = eng::from_cbor(*bytes);
    if (!again || !(*again == *value)) std::abort();
    auto text = eng::to_json(*value);
    if (!text) std::abort();
    auto parsed = eng::from_json(*text);
    if (!parsed || !(*parsed == *value)) std::abort();
    return 0;
}
