#pragma once

#include "app/forms/CodeField.h"
#include "app/forms/InquiryPage.h"

class QBoxLayout;
class QToolButton;
class TwCombo;
class TwEdit;
class TwLabel;

// The room-stock inquiries: a business place field of their own (not the workstation's
// place), code fields with pickers, and a print that searches again first when a
// criterion changed since the list on screen was read, so the paper lists what its
// header says.
class THkStockInquiry : public TInquiryPage
{
    Q_OBJECT

public:
    explicit THkStockInquiry(const InquiryPage &page, QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    TwLabel *wlbUpjang = nullptr;
    TwCombo *cboDong = nullptr; // when the screen has a building filter

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void BindCriteria(Query &query) override;

    // A code field on the criteria row: edit `name` (digits, `length` characters), its
    // picker and its name label.
    CodeField *addCodeField(const QString &caption, const QString &name, int length, CodeSource source,
                            bool onlyUsed = false);
    // The building filter ("[전 체]" and the buildings with rooms), refilled when the
    // business place changes.
    void addDongFilter();
    void addToCriteria(const QString &caption, std::initializer_list<QWidget *> widgets);
    // Criteria added from here on go on a second line.
    void newCriteriaLine();
    // The criteria as typed, to tell whether the list on screen still matches them.
    virtual QString CriteriaKey() const;
    // The name a code field shows (empty: none).
    static QString NameOf(const CodeField *field);

    CodeField *m_upjang = nullptr;
    QList<CodeField *> m_codes;

private:
    QString m_searchedKey;
    QBoxLayout *m_line = nullptr;
};

// "저장품 객실투입현황": the items put into rooms over a period (DH010MS), by room, kind,
// item and maid; printed as DHP030.
class TfrmDHS030 : public THkStockInquiry
{
    Q_OBJECT

public:
    explicit TfrmDHS030(QWidget *parent = nullptr);

    TwEdit *edtRoomNo = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwLabel *wlbFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
    TwLabel *wlbFixtureCode = nullptr;
    TwEdit *edtMaid = nullptr;
    TwLabel *wlbMaid = nullptr;

    QString ConditionLine() const override;

protected:
    void bbtSearchClick() override;
    void BindCriteria(Query &query) override;
    QString CriteriaKey() const override;

private:
    CodeField *m_gubun = nullptr;
    CodeField *m_fixture = nullptr;
    CodeField *m_maid = nullptr;
};

// "저장품 파손/분실/폐기 현황": damaged, lost and disposed items over a period (DH020MS),
// by building, processing kind and item; printed as DHP040.
class TfrmDHS040 : public THkStockInquiry
{
    Q_OBJECT

public:
    explicit TfrmDHS040(QWidget *parent = nullptr);

    TwEdit *edtLossGubun = nullptr;
    TwLabel *wlbLossGubun = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwLabel *wlbFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
    TwLabel *wlbFixtureCode = nullptr;

    QString ConditionLine() const override;

protected:
    void bbtSearchClick() override;
    void BindCriteria(Query &query) override;

private:
    CodeField *m_loss = nullptr;
    CodeField *m_gubun = nullptr;
    CodeField *m_fixture = nullptr;
};
