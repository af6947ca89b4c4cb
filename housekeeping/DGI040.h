#pragma once

#include "app/forms/DZI020.h"

class QPlainTextEdit;
class TwEdit;
class TwLabel;
class TwMaskEdit;

// "습득물/분실물관리": the register of found and lost articles, where they are kept and how
// they left the house (DG040MS, PR_DGI040_01). A new article is kept ("1"); its hand-over
// is entered afterwards; an article handed over or discarded is no longer changed.
class TfrmDGI040 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI040(QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    TwMaskEdit *medDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;
    TwEdit *edtLFGubun = nullptr;
    CodeField *searchedKind = nullptr; // found or lost, as searched
    TwEdit *edtSLFArea = nullptr;

    TwMaskEdit *medTaskDate = nullptr;
    TwEdit *edtLFArea = nullptr;
    TwEdit *edtLFName = nullptr;
    TwEdit *edtLFItem = nullptr;
    TwEdit *edtLFItemDetailName = nullptr;
    TwEdit *edtSaveArea = nullptr;
    TwEdit *edtLFStat = nullptr;
    QPlainTextEdit *mmoRemarks = nullptr;
    TwMaskEdit *medReceiveDate = nullptr;
    TwEdit *edtEmpNo = nullptr;
    TwLabel *wlbEmpName = nullptr;
    TwEdit *edtReceiveName = nullptr;
    TwEdit *edtReceiveTel = nullptr;
    TwMaskEdit *medZipCode = nullptr;
    TwLabel *wlbAddress1 = nullptr;
    TwEdit *edtAddress2 = nullptr;
    TwEdit *edtDeliveryCompany = nullptr;
    TwEdit *edtDeliveryBillNo = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;

private:
    // Which part of the panel the current row may change, by its state.
    void applyEditRules();
    void zipCodeExit();
    void lastSnapshotsOnly();
    void pickZipCode();

    QList<QWidget *> m_reception;
    QList<QWidget *> m_handOver;
    QAbstractButton *m_sbtZipCode = nullptr;
};
