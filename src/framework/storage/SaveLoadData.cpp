/*
 * Reads content through Resources and plain files through ReadFile, handing their optional results
 * on, while the header's templates do the decoding. File names are built by concatenation, so a
 * folder has to bring its trailing separator.
 */
#include "framework/storage/SaveLoadData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"

#include <QDir>

std::optional<std::string> SaveLoadData::LoadTextFileFromRes(const std::string& fileName)
{
    return Resources::Read(fileName);
}

std::optional<std::string> SaveLoadData::LoadBytesFromResourcesData(const std::string& fileName)
{
    return Resources::Read(fileName);
}

void SaveLoadData::SaveBytesToFile(const std::string& name, const std::string& path, std::string_view data,
                                   const std::string& postFix)
{
    // With an empty path the name alone decides the place, and there is no folder to create.
    if (!path.empty())
        std::filesystem::create_directories(path);
    // "saves/", "slot" and ".json" give saves/slot.json; "saves" would give savesslot.json.
    WriteFileAtomically(path + name + postFix, data);
}

std::optional<std::string> SaveLoadData::LoadBytesFromFile(const std::string& name, const std::string& path,
                                                           const std::string& postFix)
{
    return ReadFile(path + name + postFix);
}

std::optional<std::string> SaveLoadData::LoadTextFile(const std::string& filePath)
{
    std::optional<std::string> text = ReadFile(filePath);
    // Nothing replaces a break: "a\r\nb" becomes "ab".
    if (text)
        std::erase_if(*text, [](char letter) { return letter == '\n' || letter == '\r'; });
    return text;
}

std::vector<std::string> SaveLoadData::FilesMatching(const std::string& folder, const std::string& pattern)
{
    const QDir listing(QString::fromStdString(folder), QString::fromStdString(pattern), QDir::Name, QDir::Files);
    std::vector<std::string> files;
    // Each path includes the folder, so LoadObjects can open it as it is.
    for (const QFileInfo& file : listing.entryInfoList())
        files.push_back(file.filePath().toStdString());
    return files;
}
