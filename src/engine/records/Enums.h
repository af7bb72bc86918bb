#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <optional>
#include <string_view>

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Every member of an enumeration, in the order of its BOOST_DESCRIBE_ENUM.
template <DescribedEnum E>
constexpr auto EnumValues()
{
    return []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array<E, sizeof...(Member)>{Member::value...};
    }(boost::describe::describe_enumerators<E>{});
}

/// The members' names, in the same order.
template <DescribedEnum E>
constexpr auto EnumNames()
{
    return []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array<std::string_view, sizeof...(Member)>{Member::name...};
    }(boost::describe::describe_enumerators<E>{});
}

/// The member's name; empty for a value that is no member.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value)
{
    constexpr auto VALUES = EnumValues<E>();
    for (size_t i = 0; i < VALUES.size(); ++i) {
        if (VALUES[i] == value)
            return EnumNames<E>()[i];
    }
    return {};
}

template <DescribedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    constexpr auto NAMES = EnumNames<E>();
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name)
            return EnumValues<E>()[i];
    }
    return std::nullopt;
}
