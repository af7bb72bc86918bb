#include "engine/core/Files.h"

#include <QFile>
#include <QSaveFile>
#include <fmt/format.h>

#include <stdexcept>

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    // A folder that cannot be made shows as a failure to open the file.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size || !file.commit())
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), file.errorString().toStdString()));
}

void KeepAsCorrupt(const std::filesystem::path& path)
{
    // Where the folder cannot be written the file stays, and nothing can replace it either.
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".corrupt", ignored);
}
