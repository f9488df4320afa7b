#include "common/ansi_text.h"
#include "record_checks.h"

#include <QList>

#include <string_view>

// Every byte string survives the way into Qt's strings and back; a string
// that came from bytes can always be stored exactly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const QString text = FromAnsi(bytes);
    fuzzing::Require(text.size() == static_cast<qsizetype>(size), "one character for every byte");
    fuzzing::Require(ToAnsi(text) == bytes, "every byte comes back");
    const auto exact = ToAnsiExactly(text);
    fuzzing::Require(exact && *exact == bytes, "bytes read can be stored exactly");

    // Any UTF-16 text gives one byte a character, '?' where the code page has none.
    const QString foreign =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(data), static_cast<qsizetype>(size / 2));
    const vellgard::ByteText stored = ToAnsi(foreign);
    fuzzing::Require(static_cast<qsizetype>(stored.size()) == foreign.toUcs4().size(), "one byte for every character");
    fuzzing::Require(!ToAnsiExactly(foreign) || *ToAnsiExactly(foreign) == stored, "exact agrees with lossy");
    return 0;
}
