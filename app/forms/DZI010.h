#pragma once

#include "DZI000.h"

// The single-record input screen: a search loads exactly one record into the controls
// whose Hint names a field of qryQuery; a save writes them through prcDProc, each
// control to the parameter "A" + its Hint, in one transaction.
class TfrmDZI010 : public TfrmDZI000
{
    Q_OBJECT

public:
    explicit TfrmDZI010(QWidget *parent = nullptr);

    // A search that finds nothing opens an empty record for entry.
    bool AllowNew = false;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;

    // Runs qryQuery and fills the bound controls.
    virtual void LoadRecord();
    // Binds the controls to prcDProc, runs it and checks its error output.
    virtual void SaveRecord();
    // False stops the save silently (the override shows its own message).
    virtual bool CheckRecord();

private:
    // The controls (panels excepted) whose Hint `accepts`.
    QList<QWidget *> boundControls(const std::function<bool(const QString &hint)> &accepts) const;
};
