/*
 * Decodes each command-line argument with PathFromNative, and turns each position StrayByteAt
 * flags into U+FFFD for text that cannot carry stray bytes.
 */
#include "tools/native_path.h"

QStringList NativeArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << PathFromNative(argv[i]);
    return arguments;
}

QString UnicodePath(const QString &path)
{
    QString text = path;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (StrayByteAt(text, at) >= 0)
            text[at] = QChar::ReplacementCharacter;
    }
    return text;
}
