// Dialog 126: a crew member's name (the one thing to edit), rank, type, experience, next
// promotion, physical values as bars and abilities.
#pragma once

#include <QDialog>
#include <string>

class QGridLayout;

namespace brixo {

class Latin1LineEdit;
class Q7DefList;
class RankNameList;
class Skin;
struct Q7ObjectInfo;

class CrewPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    CrewPropertiesDialog(const Q7ObjectInfo& member, const Q7DefList& definitions,
                         const RankNameList& crewRanks, const Skin& look, QWidget* parent);

    // The name as typed (Latin-1).
    std::string TypedName() const;

private:
    void AddBars(const Q7ObjectInfo& member, QGridLayout* grid, int firstRow);
    void AddAbilities(const Q7ObjectInfo& member, QGridLayout* grid, int row);

    Latin1LineEdit* name_ = nullptr;
};

} // namespace brixo
