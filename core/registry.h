#pragma once
// One value at a time under the program's per-user key, the key opened and closed around every
// call so nothing stays open while the program runs (QSettings INI file underneath).
#include <QString>
#include <memory>

class QSettings;

enum class RegistryRoot { CurrentUser };
enum class RegistryAccess { Read, Write };
enum class RegistryValueType { String /* REG_SZ */, Binary /* REG_BINARY */ };
// What a read found: the value; no value (or no key at all); or a value, or a key file, that is
// there but cannot be read, so that what it holds is unknown.
enum class RegistryRead { Value, Missing, Unreadable };

class CMyRegistory {
public:
    CMyRegistory();
    virtual ~CMyRegistory();
    CMyRegistory(const CMyRegistory&) = delete;
    CMyRegistory& operator=(const CMyRegistory&) = delete;

    // Root and key path; a path over 259 characters leaves the key path empty.
    void SetKey(RegistryRoot root, const QString& keyPath);
    QString KeyPath() const { return m_keyPath; }

    int Open(RegistryRoot root, const QString& keyPath, RegistryAccess access);  // 0 ok, 1 failure
    void Close();
    int WriteString(const QString& text, const QString& valueName, RegistryValueType type);
    // out := defaultText first; 0 when the value exists and was read, 1 otherwise.
    int ReadString(const QString& valueName, QString& out, const QString& defaultText, RegistryValueType type);
    // ReadString that also tells a missing value from an unreadable one (out := defaultText in both).
    RegistryRead ReadStoredString(const QString& valueName, QString& out, const QString& defaultText);
    // True when the key's file is there but cannot be read: nothing is read from it or written to it.
    bool KeyUnreadable();
    int QueryValue(const QString& valueName, QString& out);  // on the open key

private:
    RegistryRoot m_root = RegistryRoot::CurrentUser;
    QString m_keyPath;
    std::unique_ptr<QSettings> m_openKey;
    bool m_lastOpenUnreadable = false;
};
