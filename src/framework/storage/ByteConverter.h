#pragma once

#include "engine/records/Records.h"

#include <boost/core/type_name.hpp>

#include <string>
#include <string_view>

/// A record as bytes: a mark, then its type's name and its fields, each behind its length.
class ByteConverter {
public:
    template <class T>
    static std::string ObjectToByteArray(const T& object)
    {
        return Pack(boost::core::type_name<T>(), ToJson(object));
    }

    /// Throws RecordError for anything but exactly one whole T.
    template <class T>
    static T ByteArrayToObject(std::string_view arrBytes)
    {
        const std::string type = boost::core::type_name<T>();
        return FromJson<T>(Unpack(type, arrBytes), type);
    }

private:
    static std::string Pack(std::string_view type, std::string_view fields);
    static std::string_view Unpack(std::string_view type, std::string_view bytes);
};
