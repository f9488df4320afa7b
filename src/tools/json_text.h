#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// JSON text below what QJsonDocument offers.

// The first key an object of the JSON text holds twice, as a path from the
// top ("fields.strength", "[0].levels[1].xp"); QJsonDocument keeps the last
// silently. The text must be valid JSON.
std::optional<QString> RepeatedKey(QByteArrayView json);

// JSON text laid out as QJsonDocument::Indented lays it out, appended to a
// byte string as it goes, so that a long listing needs no document in
// memory. Keys are given in the order they are to appear (QJsonObject's
// order is that of the keys sorted).
class JsonWriter {
public:
    explicit JsonWriter(std::string &out) : out(out) {}

    void BeginObject() { Begin('{'); }
    void BeginArray() { Begin('['); }
    void End();
    // Starts the next member of an object: its key, for the value to follow.
    void Member(std::string_view key);
    // Starts the next entry of an array.
    void Entry();

    void Number(long long number);
    void Bool(bool value);
    void Null();
    void Text(QStringView text);
    // A text of Windows-1252 bytes.
    void AnsiText(std::string_view bytes);

    // Whether every object and array begun has ended.
    bool done() const { return levels.empty(); }

private:
    void Begin(char opening);
    void Next();
    void Escaped(char16_t character);

    std::string &out;
    std::vector<int> levels; // the entries each open object or array has so far
    std::vector<char> closings;
};
