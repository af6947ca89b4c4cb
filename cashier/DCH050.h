#pragma once

#include "app/forms/DZP001.h"

class TwCombo;
class TwEdit;
class TwMaskEdit;

// "퇴실자 조회": the registrations of the business place whose check-out date lies in a
// period, found by one of seven keys (a word, or a date for the two date keys) and
// sorted; the check-out reversal takes the confirmed row. Stays still in house or
// cancelled are listed too: the reversal refuses them itself.
class TfrmDCH050 : public TfrmDZP001
{
    Q_OBJECT

public:
    explicit TfrmDCH050(QWidget *owner);

    TwCombo *cboSearchKey = nullptr;
    TwEdit *edtSearchWord = nullptr;
    TwMaskEdit *medSearchWord = nullptr;
    TwCombo *cboSort = nullptr;
    TwMaskEdit *medDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;

    // The search key (its value: ROOM_NO ... CHECKOUT_DATE) and the word or date it looks for.
    void SetSearch(int keyIndex, const QString &word);

protected:
    void FormCreate() override;
    void bbtSearchClick() override;

private:
    bool dateKey() const;
    void cboSearchKeyChange();
};
