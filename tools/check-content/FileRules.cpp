/*
 * Reads every .json resource in two ways: as a JsonDocument, and through a streaming parser that
 * looks for keys given twice in one object. RepeatedKeys feeds the text to the parser, which calls
 * the handlers of KeyRecorder as it meets each part, and hands back what the recorder noted.
 * CheckFiles turns that into findings with file and line. A RecordError on the way becomes a
 * finding of its own, and the loop goes on with the next file.
 */
#include "check-content/Rules.h"
#include "engine/assets/Resources.h"
#include "engine/records/JsonView.h"

#include <boost/json/basic_parser_impl.hpp>

#include <set>

namespace {

namespace json = boost::json;

/// Notes each key that an object has given before. A reader of the text would keep only the last.
struct KeyRecorder {
    // The parser demands these four limits of its handler. As an unsigned number, -1 is the
    // largest value there is, so in effect nothing is limited.
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_string_size = -1;
    static constexpr std::size_t max_key_size = -1;

    // Counts from 1 and is advanced by RepeatedKeys, since the handlers are not told about lines.
    int Line = 1;
    std::vector<RepeatedKey> Repeats;
    // The keys seen so far in each object that is still open, the innermost last. A key may thus
    // recur at another depth: {"a": {"a": 1}} has no repeat.
    std::vector<std::set<std::string, std::less<>>> OpenObjects;
    // Collects a key that arrives in pieces. on_key brings the last piece, and must empty this
    // afterwards or the next key would be joined to it.
    std::string Key;

    bool on_object_begin(json::error_code&)
    {
        OpenObjects.emplace_back();
        return true;
    }
    bool on_object_end(std::size_t, json::error_code&)
    {
        OpenObjects.pop_back();
        return true;
    }
    bool on_key_part(json::string_view part, std::size_t, json::error_code&)
    {
        Key.append(part);
        return true;
    }
    bool on_key(json::string_view part, std::size_t, json::error_code&)
    {
        Key.append(part);
        // insert reports false for a key that is already there, so a key given three times is
        // noted twice.
        if (!OpenObjects.back().insert(Key).second)
            Repeats.push_back({Line, Key});
        Key.clear();
        return true;
    }

    // The remaining events matter to no rule here. Returning true lets the parser go on.
    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_array_begin(json::error_code&) { return true; }
    bool on_array_end(std::size_t, json::error_code&) { return true; }
    bool on_string_part(json::string_view, std::size_t, json::error_code&) { return true; }
    bool on_string(json::string_view, std::size_t, json::error_code&) { return true; }
    bool on_number_part(json::string_view, json::error_code&) { return true; }
    bool on_int64(std::int64_t, json::string_view, json::error_code&) { return true; }
    bool on_uint64(std::uint64_t, json::string_view, json::error_code&) { return true; }
    bool on_double(double, json::string_view, json::error_code&) { return true; }
    bool on_bool(bool, json::error_code&) { return true; }
    bool on_null(json::error_code&) { return true; }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }
};

} // namespace

std::vector<RepeatedKey> RepeatedKeys(std::string_view text, const std::string& fileName)
{
    // The text goes in a line at a time, so that the recorder knows the line of each key.
    json::basic_parser<KeyRecorder> parser(json::parse_options{});
    json::error_code error;
    const auto write = [&](std::string_view part, bool isLast) {
        parser.write_some(!isLast, part.data(), part.size(), error);
        if (error)
            throw RecordError(
                fmt::format("{}: line {}: not JSON ({})", fileName, parser.handler().Line, error.message()));
    };
    // The line number rises only after its piece is parsed, so keys and errors in the piece get
    // the right line.
    for (size_t start = 0; start < text.size(); ++parser.handler().Line) {
        // Each piece includes its newline. Without one, find gives npos and the end falls back to
        // the size of the text: for "{\n}" the ends are 2 and then 3.
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        write(text.substr(start, end - start), false);
        start = end;
    }
    // Tells the parser that no more text follows; only now can it report a document that breaks
    // off.
    write({}, true);
    return std::move(parser.handler().Repeats);
}

void CheckFiles(Findings& findings)
{
    for (const std::string& name : Resources::List("", ".json")) {
        const std::string file = name + ".json";
        try {
            const std::string text = Resources::Require(file);
            // Comes before the search for repeats, so a text that is rejected here with a
            // RecordError gets that one finding and is not searched.
            const JsonDocument document(text, file, Dialect::Content);
            for (const auto& [line, key] : RepeatedKeys(text, file))
                findings.Add(fmt::format("{}: line {}", file, line), "{} is given twice, and only the last counts",
                             key);
        } catch (const RecordError& error) {
            findings.Add("files", "{}", error.what());
        }
    }
}
