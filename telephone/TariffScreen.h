#pragma once

#include "app/forms/DZI020.h"

#include <QHash>

class QFormLayout;
class QHBoxLayout;
class TwEdit;
class TwLabel;

// The common frame of the four tariff screens of the telephone site '01': a data panel
// of edits bound to the grid's columns, code fields that show their name on leaving
// and pick with F1 (common codes, or the carrier lookup for "CORP"), the site sent
// with every call of the save.
class TfrmDFTariff : public TfrmDZI020
{
    Q_OBJECT

public:
    TfrmDFTariff(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

protected:
    // A data-panel edit bound to `field`; with `head` a code field whose name shows
    // beside it and, when `nameField` is given, goes into that field of the row.
    TwEdit *addField(const QString &label, const QString &name, const QString &field, int maxLength,
                     const QString &head = {}, const QString &nameField = {});
    // A search field (code and name) on the search panel.
    TwEdit *addCriterion(const QString &label, const QString &name, const QString &head);

    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;
    void SaveChanges() override;

    // The name of a code of the head ("CORP": a carrier of the site); empty when unknown.
    static QString CodeName(const QString &head, const QString &code);
    // The current row's value of a field, trimmed.
    QString Typed(QStringView field) const;

private:
    struct CodeField
    {
        QString head;
        TwLabel *name = nullptr;
        QString nameField;
    };
    void pick(TwEdit *edit);
    void showName(TwEdit *edit);

    QFormLayout *m_fields = nullptr;
    QWidget *m_criteria = nullptr;
    QHash<TwEdit *, CodeField> m_codes;
};
