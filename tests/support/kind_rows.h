#pragma once

#include "formats/record_formats.h"

#include <QtTest>

#include <cstddef>

// Calls visit with the row of the table of kinds at the index.
template <typename Visit>
void WithKind(std::size_t kind, Visit visit)
{
    std::size_t index = 0;
    ForEachRecordFormat([&](const auto &format) {
        if (index++ == kind)
            visit(format);
    });
}

// A column "kind" with a row for each kind of the table of kinds, named as
// the kind is.
inline void AddKindRows()
{
    QTest::addColumn<std::size_t>("kind");
    std::size_t kind = 0;
    ForEachRecordFormat([&kind](const auto &format) { QTest::newRow(format.name.data()) << kind++; });
}
