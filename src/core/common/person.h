#pragma once

#include <array>
#include <cstddef>
#include <optional>

// The grammatical person of a possessive form: my, your, his or her.
enum class Person
{
    First = 1,
    Second = 2,
    Third = 3,
};

// The three persons in the order the suffix tables list them.
inline constexpr std::array<Person, 3> AllPersons = {Person::First, Person::Second, Person::Third};

// The person's number as the learner reads it (1, 2 or 3).
constexpr int personNumber(Person person)
{
    return int(person);
}

// The person's place in a table of the three persons (0, 1 or 2).
constexpr std::size_t personIndex(Person person)
{
    return std::size_t(int(person) - 1);
}

// The person of the number 1 to 3; nothing for any other number.
constexpr std::optional<Person> personFromNumber(int number)
{
    if (number < 1 || number > 3)
        return std::nullopt;
    return Person(number);
}
