#pragma once

#include <string>
#include <string_view>

/// Scrambles stored values against casual editing. It keeps nothing secret from someone who tries.
class XOREncryption {
public:
    /// The scrambled bytes as Base64.
    static std::string Encrypt(std::string value, std::string_view key);

    /// Throws std::runtime_error for a text that is not Base64.
    static std::string Decrypt(const std::string& value, std::string_view key);

    /// In place, with the key repeated. Throws for an empty key.
    static std::string& Encode(std::string& bytes, std::string_view key);
};
