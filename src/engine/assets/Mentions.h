#pragma once

#include <map>
#include <string>

class JsonView;

/// The files and text keys that the content read so far names, so that a dangling name is found before it is needed.
class Mentions {
public:
    /// From the name to the first place that mentions it.
    using Places = std::map<std::string, std::string>;

    static void AddFile(std::string path, const JsonView& place);
    static void AddText(std::string key, const JsonView& place);

    static const Places& Files();
    static const Places& Texts();

    /// Throws RecordError for the first file that does not exist.
    static void RequireFiles();
};
