#pragma once
// One value at a time under the program's per-user key, the key opened and closed around every
// call so nothing stays open while the program runs (QSettings INI file underneath).
#include <QString>
#include <memory>

class QSettings;

enum class RegistryRoot { CurrentUser };
enum class RegistryAccess { Read, Write };
enum class RegistryValueType { String /* REG_SZ */, Binary /* REG_BINARY */ };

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
    int QueryValue(const QString& valueName, QString& out);  // on the open key

private:
    RegistryRoot m_root = RegistryRoot::CurrentUser;
    QString m_keyPath;
    std::unique_ptr<QSettings> m_openKey;
};
