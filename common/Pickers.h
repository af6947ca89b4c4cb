#pragma once

#include "app/forms/DZP001.h"

class QPlainTextEdit;
class TwCombo;
class TwEdit;
class TwLabel;
struct PickerDef;

// The search-and-pick popups of the master data. Eleven members share this one form;
// each differs only by its entry in the table of descriptors (Pickers.cpp): caption,
// search label, statement lines and search conditions, sort choices, grid columns, when
// it searches on activation and when OK is allowed. A search word of digits only (a
// minus sign may lead) searches the code column, any other word the beginning of the
// name. After OK the caller reads the current row of cdsQuery.
class TfrmPicker : public TfrmDZP001
{
    Q_OBJECT

public:
    ~TfrmPicker() override;

    // The business place whose rows the statement reads (AUPJANG_CODE): the
    // workstation's unless the member takes one (the maid picker's caller sets it
    // before showing).
    QString UpjangCode;

    TwEdit *edtSearchWord = nullptr; // absent when the member has no search word
    TwCombo *cboSort = nullptr;
    TwLabel *wlbFixtureGubun = nullptr;   // item picker only
    QPlainTextEdit *memRemarks = nullptr; // members that list REMARKS

    // Field of the current row, as the wrappers read it.
    QString result(QStringView field) const;

protected:
    // `unit` and `variant` select the descriptor; `params` the fixed parameters
    // (ATASK_DATE, AFIXTURE_GUBUN...) the statement may name.
    TfrmPicker(const char *unit, bool variant, QHash<QString, QString> params, QWidget *owner);

    void FormActivate() override;
    void bbtSearchClick() override;
    virtual void rgrGridRowChange();

private:
    void buildCriteria();
    void buildGrid();
    void applyOkRule();

    const PickerDef &m_spec;
    QHash<QString, QString> m_params;
};

// "영업장 조회"; allTypes: business places of every type, else room outlets only.
class TfrmDZP060 final : public TfrmPicker
{
    Q_OBJECT
public:
    TfrmDZP060(QWidget *owner, bool allTypes);
};

// "사용자 조회"; roomUsersOnly: users registered for room management at the workstation's
// business place. Opens with an empty list.
class TfrmDZP070 final : public TfrmPicker
{
    Q_OBJECT
public:
    TfrmDZP070(QWidget *owner, bool roomUsersOnly);
};

// "법인 대표회원번호 조회": the corporate representative members, searched at once.
class TfrmDBH230 final : public TfrmPicker
{
    Q_OBJECT
public:
    explicit TfrmDBH230(QWidget *owner);
};

class TfrmDZP080 final : public TfrmPicker
{
    Q_OBJECT
public:
    explicit TfrmDZP080(QWidget *owner);
};

// The caller sets UpjangCode before showing.
class TfrmDZP090 final : public TfrmPicker
{
    Q_OBJECT
public:
    explicit TfrmDZP090(QWidget *owner);
};

// The caller presets edtSearchWord; an empty word finds nothing.
class TfrmDZP100 final : public TfrmPicker
{
    Q_OBJECT
public:
    explicit TfrmDZP100(QWidget *owner);
};

class TfrmDZP110 final : public TfrmPicker
{
    Q_OBJECT
public:
    TfrmDZP110(QWidget *owner, const QString &upjang, const QString &fixtureGubun);
};

class TfrmDZP120 final : public TfrmPicker
{
    Q_OBJECT
public:
    explicit TfrmDZP120(QWidget *owner);
};

class TfrmDZP130 final : public TfrmPicker
{
    Q_OBJECT
public:
    explicit TfrmDZP130(QWidget *owner);
};

// Searches on activation only when a search word is preset.
class TfrmDZP140 final : public TfrmPicker
{
    Q_OBJECT
public:
    TfrmDZP140(QWidget *owner, const QString &taskDate);
};

// OK refused for a customer without credit (TRUST_YN "N").
class TfrmDZP150 final : public TfrmPicker
{
    Q_OBJECT
public:
    TfrmDZP150(QWidget *owner, const QString &taskDate);
};

// OK refused for a company that must keep a balance and has none.
class TfrmDZP160 final : public TfrmPicker
{
    Q_OBJECT
public:
    TfrmDZP160(QWidget *owner, const QString &taskDate);
};
