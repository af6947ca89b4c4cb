#pragma once

#include "app/forms/InquiryPage.h"

// "동별 청소입력 현황 조회(당일)": departure and stay-over cleanings of one day per room type and
// building, for one of the site's building groups (code family DG014: the villages a group
// covers, whether its total counts every building of the place). Its buildings are drawn
// from the building master, a pair of columns each under the building's name.
class TfrmDGS220 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDGS220(QWidget *parent = nullptr);

    QString PeriodLine() const override;
    QString ConditionLine() const override;

    TwCombo *cboGubun = nullptr; // the building group

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void BindCriteria(Query &query) override;
    // The list of the columns shown, under the buildings' names.
    std::unique_ptr<TfrmDZP002> CreateReport() override;

private:
    // The chosen group's villages and total rule; a pair of columns per building.
    void applyGroup();

    QString m_villages;
    QString m_wholePlace;
    InquiryPage m_printed;
};
