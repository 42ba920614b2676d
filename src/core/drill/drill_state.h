#pragma once

#include <QString>
#include <array>

// The word-form drill's state: the tables, the counters and the noun-form
// fields of the current item. Created when the drill window is first opened
// and kept for the rest of the run, so it carries over between openings.
struct DrillState
{
    static constexpr int NounCount = 155;
    static constexpr int VerbCount = 74;

    // An entry is emptied once its item has been answered right at the first
    // try; the draw skips empty entries.
    std::array<QString, NounCount> nouns;
    std::array<QString, VerbCount> verbs;
    std::array<QString, VerbCount> infinitives;

    int idx = 0;           // index of the current item
    int done = 0;          // items of this run answered right at the first try
    int total = 0;         // size of the pool of this run; 0 while no run is active
    bool missed = false;   // from a wrong answer until that item is answered right
    bool plusMode = false; // the extended pool instead of the standard one
    int person = 1;        // 1 my, 2 your, 3 his or her

    QString stem;
    QString suffix1;
    QString suffix2;
    QString suffix3;
    QString suffix;
    QString solution; // the expected answer of the current item
    QString answer;   // the trimmed answer taken at the last check

    // The person whose picture the person frame shows: 0 before the first
    // noun item, then the person of the last noun item.
    int picturePerson = 0;
};
