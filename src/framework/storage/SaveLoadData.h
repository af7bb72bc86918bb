#pragma once

#include "framework/storage/ByteConverter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Records, texts and bytes from the content and from plain files. A resource is named by its path in the content.
/// What is missing reads as nothing; what is malformed throws RecordError. Paths are joined without a separator.
class SaveLoadData {
public:
    template <class T>
    static std::optional<T> LoadObjectFromJSONRes(const std::string& fileName)
    {
        const std::optional<std::string> text = LoadTextFileFromRes(fileName);
        if (!text || text->empty())
            return std::nullopt;
        return FromJson<T>(*text, fileName);
    }

    static std::optional<std::string> LoadTextFileFromRes(const std::string& fileName);
    static std::optional<std::string> LoadBytesFromResourcesData(const std::string& fileName);

    static void SaveBytesToFile(const std::string& name, const std::string& path, std::string_view data,
                                const std::string& postFix);
    static std::optional<std::string> LoadBytesFromFile(const std::string& name, const std::string& path,
                                                        const std::string& postFix);

    /// The file's lines, joined without their breaks.
    static std::optional<std::string> LoadTextFile(const std::string& filePath);

    template <class T>
    static void SaveAsJSON(const T& saveData, const std::string& path, const std::string& fileName)
    {
        SaveBytesToFile(fileName, path, ToJson(saveData), ".json");
    }

    template <class T>
    static std::string ToByteArray(const T& data)
    {
        return ByteConverter::ObjectToByteArray(data);
    }

    template <class T>
    static T FromByteArray(std::string_view byteArray)
    {
        return ByteConverter::ByteArrayToObject<T>(byteArray);
    }

    template <class T>
    static std::optional<T> LoadObjectFromFile(const std::string& path)
    {
        return FromBytesIfAny<T>(LoadBytesFromFile("", path, ""));
    }

    template <class T>
    static std::optional<T> LoadObjectFromResourcesData(const std::string& fileName)
    {
        return FromBytesIfAny<T>(LoadBytesFromResourcesData(fileName));
    }

    /// The objects in the folder's files that match a pattern such as "*.bytes", in the order of their names.
    template <class T>
    static std::vector<T> LoadObjects(const std::string& path, const std::string& pathPattern)
    {
        std::vector<T> objects;
        for (const std::string& file : FilesMatching(path, pathPattern)) {
            if (std::optional<T> object = LoadObjectFromFile<T>(file))
                objects.push_back(std::move(*object));
        }
        return objects;
    }

    /// An authoring aid: it writes below the working folder.
    template <class T>
    static void SaveObjectToResourceFolder(const T& object, const std::string& fileName)
    {
        SaveBytesToFile(fileName, "Assets/BB/Resources/", ToByteArray(object), ".bytes");
    }

private:
    template <class T>
    static std::optional<T> FromBytesIfAny(const std::optional<std::string>& bytes)
    {
        if (!bytes)
            return std::nullopt;
        return FromByteArray<T>(*bytes);
    }

    static std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern);
};
