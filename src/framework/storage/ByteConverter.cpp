/*
 * Frames a record as a mark and two blocks, the type name and the JSON fields, each a 32-bit
 * little-endian length followed by its bytes. Unpack consumes the same layout from the front and
 * returns a view into the caller's bytes, which must therefore outlive the result.
 */
#include "framework/storage/ByteConverter.h"

#include <boost/endian/buffers.hpp>

#include <cstring>

namespace {

using Length = boost::endian::little_uint32_buf_t;

constexpr std::string_view MARK = "QKB1";

// A block of "abc" takes seven bytes: 03 00 00 00, then the letters.
void AppendBlock(std::string& bytes, std::string_view block)
{
    const Length length(static_cast<std::uint32_t>(block.size()));
    bytes.append(length.data(), length.data() + sizeof length);
    bytes += block;
}

// Shortens the caller's view, so that successive calls walk through the bytes.
std::string_view Take(std::string_view& bytes, size_t count)
{
    if (count > bytes.size())
        throw RecordError("The bytes end before the object does");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::string_view TakeBlock(std::string_view& bytes)
{
    Length length;
    std::memcpy(length.data(), Take(bytes, sizeof length).data(), sizeof length);
    return Take(bytes, length.value());
}

} // namespace

std::string ByteConverter::Pack(std::string_view type, std::string_view fields)
{
    std::string bytes(MARK);
    AppendBlock(bytes, type);
    AppendBlock(bytes, fields);
    return bytes;
}

std::string_view ByteConverter::Unpack(std::string_view type, std::string_view bytes)
{
    // The mark must be taken before the type block; || keeps that order.
    if (Take(bytes, MARK.size()) != MARK || TakeBlock(bytes) != type)
        throw RecordError(fmt::format("The bytes do not hold a {}", type));
    const std::string_view fields = TakeBlock(bytes);
    if (!bytes.empty())
        throw RecordError("The bytes go on after the object");
    return fields;
}
