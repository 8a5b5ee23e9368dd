// Language bundles Q7Lng<XX>.rcc: listing, the version check, and activating one for the run.
#pragma once

#include <QString>
#include <vector>

namespace brixo {

struct Language {
    QString code; // two characters, "DE" for the built-in language
    QString name; // display name
};

// The bundle of the language in use. While one is active, its texts replace the built-in ones
// and ResourcePath finds its files first.
class LanguageBundle {
public:
    LanguageBundle() = default;
    LanguageBundle(const LanguageBundle&) = delete;
    LanguageBundle& operator=(const LanguageBundle&) = delete;
    ~LanguageBundle();

    // The built-in German first, then every bundle in `folder` whose name matches "Q7Lng*.rcc"
    // (in listing order) that has a display name and reports the frontend's version exactly.
    static std::vector<Language> Enumerate(const QString& folder);

    // Opens folder + "Q7Lng" + code + ".rcc" (case ignored, as Enumerate lists them; the name as
    // written first) and activates it when it reports the frontend's
    // version. Returns whether a bundle is now active; otherwise the built-in texts stay.
    bool Load(const QString& folder, const QString& code);
    // Deactivates the bundle and restores the built-in texts.
    void Unload();
    bool IsActive() const { return !activeFile_.isEmpty(); }

private:
    QString activeFile_;
};

// The resource path of a file of the program's resources ("bitmaps/103.bmp"): the active
// bundle's copy when it has one, else the built-in one.
QString ResourcePath(const QString& relative);

} // namespace brixo
