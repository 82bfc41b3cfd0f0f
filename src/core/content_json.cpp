// JSON text of the data files into Values. The files are ours, but a duplicate key would silently drop an
// entry and a huge integer would turn unsigned, so both are refused here rather than trusted.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <unordered_set>

#include "core/content.h"

namespace orvane {
namespace {

using Json = nlohmann::ordered_json;

// Data files are a few tens of kilobytes; anything deeper than this is not one of ours.
constexpr int MAX_DEPTH = 64;

std::optional<eng::Value> to_value(const Json& j, std::string& error) {
    switch (j.type()) {
        case Json::value_t::null: return eng::Value();
        case Json::value_t::boolean: return eng::Value(j.get<bool>());
        case Json::value_t::number_integer: return eng::Value(j.get<int64_t>());
        case Json::value_t::number_unsigned: {
            const uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                error = "integer out of range: " + std::to_string(u);
                return std::nullopt;
            }
            return eng::Value(static_cast<int64_t>(u));
        }
        case Json::value_t::number_float: return eng::Value(j.get<double>());
        case Json::value_t::string: return eng::Value(j.get<std::string>());
        case Json::value_t::array: {
            eng::ValueList list;
            list.reserve(j.size());
            for (const auto& item : j) {
                auto v = to_value(item, error);
                if (!v) return std::nullopt;
                list.push_back(std::move(*v));
            }
            return eng::Value(std::move(list));
        }
        case Json::value_t::object: {
            eng::ValueMap map;
            for (const auto& [key, item] : j.items()) {
                auto v = to_value(item, error);
                if (!v) return std::nullopt;
                map.set(key, std::move(*v));
            }
            return eng::Value(std::move(map));
        }
        default: error = "unsupported JSON value"; return std::nullopt;
    }
}

}  // namespace

std::optional<eng::Value> parse_content_json(std::string_view text, std::string& error) {
    // The parser callback sees every key as it is read; each open object keeps the keys seen so far.
    std::vector<std::unordered_set<std::string>> open_objects;
    std::string problem;
    Json::parser_callback_t watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (!problem.empty()) return true;
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= MAX_DEPTH) problem = "nested deeper than " + std::to_string(MAX_DEPTH);
                if (event == Json::parse_event_t::object_start) open_objects.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                if (!open_objects.empty()) open_objects.pop_back();
                break;
            case Json::parse_event_t::key: {
                const auto& key = parsed.get_ref<const std::string&>();
                if (!open_objects.empty() && !open_objects.back().insert(key).second)
                    problem = "duplicate key \"" + key + "\"";
                break;
            }
            default: break;
        }
        return true;
    };
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end(), watch);
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    return to_value(doc, error);
}

}  // namespace orvane
