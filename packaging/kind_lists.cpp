// Writes the kinds of record file of the table of kinds as CMake lists, in
// the table's order, for the install files that name every kind
// (kind_lists.cmake fills them at build time).
// Usage: kind_lists OUTPUT

#include "formats/record_formats.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kind_lists OUTPUT\n");
        return 2;
    }
    std::string names, extensions, tables;
    ForEachRecordFormat([&](const auto &format) {
        names.append(" ").append(format.name);
        extensions.append(" ").append(format.fileType->extension.toStdString());
        tables.append(" ").append(format.tableName);
    });
    const std::string lists = "set(VELLGARD_KIND_NAMES" + names + ")\nset(VELLGARD_KIND_EXTENSIONS" + extensions +
                              ")\nset(VELLGARD_KIND_TABLES" + tables + ")\n";
    std::FILE *out = std::fopen(argv[1], "wb");
    const bool written = out && std::fwrite(lists.data(), 1, lists.size(), out) == lists.size();
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "kind_lists: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
