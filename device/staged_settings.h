#pragma once
// Setting writes collected while a stream is parsed and applied only once the whole stream has
// been read, so that a stream that turns out to be bad changes nothing.
#include <QLatin1String>
#include <QString>
#include <vector>

class StagedSettings {
public:
    void SetInt(QLatin1String section, QLatin1String key, int value);
    void SetText(QLatin1String section, QLatin1String key, const QString& text);
    // Applies the writes in the order they were staged.
    void Commit() const;
    bool empty() const { return m_writes.empty(); }

private:
    struct Write {
        QLatin1String section;
        QLatin1String key;
        bool isText;
        int value;
        QString text;
    };
    std::vector<Write> m_writes;
};
