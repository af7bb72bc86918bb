/*
 * XORs bytes with a repeated key and wraps the result in Base64, so that it can be stored as text.
 * Decrypt undoes the two steps in reverse order; Encode serves both, because a second XOR with the
 * same key restores the bytes.
 */
#include "framework/storage/XOREncryption.h"

#include <QByteArray>

#include <stdexcept>

std::string XOREncryption::Encrypt(std::string value, std::string_view key)
{
    return QByteArray::fromStdString(Encode(value, key)).toBase64().toStdString();
}

std::string XOREncryption::Decrypt(const std::string& value, std::string_view key)
{
    // Without the abort option Qt skips invalid characters and decodes the rest.
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(value), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error("The stored value is not valid Base64");
    std::string bytes = (*decoded).toStdString();
    return Encode(bytes, key);
}

std::string& XOREncryption::Encode(std::string& bytes, std::string_view key)
{
    // An empty key would make the remainder below divide by zero.
    if (key.empty())
        throw std::invalid_argument("The key must not be empty");
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return bytes;
}
