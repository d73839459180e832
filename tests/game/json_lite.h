// Just enough JSON to read the scripted runs' dump lines: objects, arrays,
// numbers, strings and true/false.
#pragma once

#include <cctype>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorbital::testing {

// Numbers are kept only as int64_t, so the dumps' numbers must be whole. Only the member named by
// kind is filled.
struct Json {
    enum class Kind { Null, Number, String, Bool, Array, Object } kind = Kind::Null;
    int64_t number = 0;
    bool boolean = false;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // A missing key gives a shared Null value, so chained lookups such as d["a"]["b"] never throw,
    // and Int() on it gives 0.
    const Json& operator[](const std::string& key) const {
        static const Json missing;
        const auto it = fields.find(key);
        return it == fields.end() ? missing : it->second;
    }
    // at() throws std::out_of_range for an index past the end.
    const Json& operator[](size_t i) const { return items.at(i); }
    bool Has(const std::string& key) const { return fields.count(key) != 0; }
    int32_t Int() const { return static_cast<int32_t>(number); }
    size_t size() const { return items.size(); }

    // One value is read from the start, and any text after it is ignored.
    static Json Parse(const std::string& s) {
        size_t at = 0;
        Json value = ParseValue(s, at);
        return value;
    }

private:
    static void Skip(const std::string& s, size_t& at) {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
    }
    static Json ParseValue(const std::string& s, size_t& at) {
        Skip(s, at);
        if (at >= s.size()) throw std::runtime_error("JSON ends early");
        Json v;
        const char c = s[at];
        if (c == '{') {
            v.kind = Kind::Object;
            ++at;
            Skip(s, at);
            // After each member one character is consumed. Anything but '}', normally ',', goes on
            // to the next key, which is read as a string value.
            if (s[at] == '}') return ++at, v;
            for (;;) {
                const std::string key = ParseValue(s, at).text;
                Skip(s, at);
                ++at;  // ':'
                v.fields[key] = ParseValue(s, at);
                Skip(s, at);
                if (s[at++] == '}') return v;
            }
        }
        if (c == '[') {
            v.kind = Kind::Array;
            ++at;
            Skip(s, at);
            if (s[at] == ']') return ++at, v;
            for (;;) {
                v.items.push_back(ParseValue(s, at));
                Skip(s, at);
                if (s[at++] == ']') return v;
            }
        }
        if (c == '"') {
            v.kind = Kind::String;
            for (++at; s[at] != '"'; ++at) {
                if (s[at] == '\\') {
                    ++at;
                    if (s[at] == 'u') {
                        v.text += static_cast<char>(std::stoi(s.substr(at + 1, 4), nullptr, 16));
                        at += 4;
                        continue;
                    }
                }
                v.text += s[at];
            }
            ++at;
            return v;
        }
        // The comma operator sets the fields, then returns v.
        if (s.compare(at, 4, "true") == 0) return at += 4, v.kind = Kind::Bool, v.boolean = true, v;
        if (s.compare(at, 5, "false") == 0) return at += 5, v.kind = Kind::Bool, v;
        v.kind = Kind::Number;
        size_t used = 0;
        // stoll reads at most 24 characters, and used reports how many it consumed. Text that is
        // not a number, such as null, makes stoll throw.
        v.number = std::stoll(s.substr(at, 24), &used);
        at += used;
        return v;
    }
};

// Every dump line of a scripted run's output.
inline std::vector<Json> ParseDumps(const std::string& out) {
    std::vector<Json> dumps;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        // Only lines whose very first character is '{' are parsed, and the others are skipped. A
        // last line without a newline still counts because end falls back to the string's size.
        if (end > start && out[start] == '{') dumps.push_back(Json::Parse(out.substr(start, end - start)));
        start = end + 1;
    }
    return dumps;
}

}  // namespace quorbital::testing
