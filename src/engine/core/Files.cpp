#include "engine/core/Files.h"

#include <QFile>
#include <QSaveFile>
#include <fmt/format.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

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
    const auto fail = [&path](const std::string& reason) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString().toStdString());

    // A write cut short, as on a full disk, leaves the file no reason of its own: the system's is the one.
    // Left to the commit, a failure to flush what is buffered would still replace the old file, with one cut short.
    errno = 0;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush())
        fail(errno != 0 ? std::generic_category().message(errno) : file.errorString().toStdString());
    if (!file.commit())
        fail(file.errorString().toStdString());
}

void KeepAsCorrupt(const std::filesystem::path& path)
{
    // Where the folder cannot be written the file stays, and nothing can replace it either.
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".corrupt", ignored);
}
