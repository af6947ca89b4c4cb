#pragma once

#include "app/forms/InquiryPage.h"

#include <QList>

class CodeField;
class QToolButton;

// The uniform and laundry inquiries: a declaration on the inquiry family with the
// business place and code filters (edit, picker, name) on the panel, each filter bound
// as a prefix, and the condition line naming what was chosen.
class TGoodsInquiry : public TInquiryPage
{
    Q_OBJECT

public:
    enum class Source { Staff, Uniform, Item, Code };
    struct Filter
    {
        QString caption;    // the panel's label
        QString suffix;     // edt<suffix>, sbtSearch<suffix>
        QString nameObject; // the name label
        int length;
        QString subject;   // the refusal's subject
        Source source;
        QString head;      // Source::Code: the common-code head
        QString param;     // bound as the code followed by "%"
        QString printText; // the condition line's caption
        int printPos;      // place in the condition line
    };
    struct Layout
    {
        QString periodCaption;
        QString dateSubject; // dates the screen checks itself (empty: the base checks them)
        bool buildings = false;
        QList<Filter> filters;
        QString conditionSeparator = QStringLiteral(", ");
    };

    TGoodsInquiry(const InquiryPage &page, Layout layout, QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    TwCombo *cboSDong = nullptr;
    // The filter edits in declaration order.
    QList<TwEdit *> FilterEdits;

    QString ConditionLine() const override;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void BindCriteria(Query &query) override;

private:
    Layout m_layout;
    CodeField *m_upjang = nullptr;
    QList<CodeField *> m_filters;
};

// "유니폼 수불현황", printed as DIP030.
class TfrmDIS030 : public TGoodsInquiry
{
    Q_OBJECT
public:
    explicit TfrmDIS030(QWidget *parent = nullptr);
};

// "유니폼 폐기현황", printed as DIP040.
class TfrmDIS040 : public TGoodsInquiry
{
    Q_OBJECT
public:
    explicit TfrmDIS040(QWidget *parent = nullptr);
};

// "세탁물현황(린넨/유니폼)", printed as DJP020.
class TfrmDJS020 : public TGoodsInquiry
{
    Q_OBJECT
public:
    explicit TfrmDJS020(QWidget *parent = nullptr);
};

// "세탁물 수불현황(린넨/유니폼)": the balance per building and item, printed as DJP030.
class TfrmDJS030 : public TGoodsInquiry
{
    Q_OBJECT
public:
    explicit TfrmDJS030(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};
