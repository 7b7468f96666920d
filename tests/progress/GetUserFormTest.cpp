/*
 * Checks the dialog a student uses to pick one of several reports: its layout in twips, its
 * alphabetical list that ignores case, and how Open, double-click and Cancel set Chosen and the
 * dialog's result.
 */
#include "progress/GetUserForm.h"

#include "widgets/WindowGeometry.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Row texts in display order, for comparison with the expected sorted names.
QStringList Rows(const GetUserForm& form) {
    QStringList rows;
    for (int r = 0; r < form.ReportList->count(); ++r)
        rows.append(form.ReportList->item(r)->text());
    return rows;
}

// "abe" sorting before "Ben" shows the sort ignores case. No row starts out selected.
TEST(GetUserFormTest, ListsTheNamesAlphabeticallyWithNoneSelected) {
    GetUserForm form({QStringLiteral("Cleo"), QStringLiteral("abe"), QStringLiteral("Ben")});
    EXPECT_EQ(form.windowTitle(), "Triadix Progress Reports");
    EXPECT_EQ(form.size(), QSize(TwipsToPixels(5235), TwipsToPixels(2625)));
    EXPECT_EQ(form.Label1->text(),
              "The following progress reports have been found on this disk. Please choose one to open:");
    EXPECT_EQ(Rows(form),
              (QStringList{QStringLiteral("abe"), QStringLiteral("Ben"), QStringLiteral("Cleo")}));
    EXPECT_TRUE(form.ReportList->selectedItems().isEmpty());
    EXPECT_EQ(form.ReportList->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(form.OpenButton->isDefault());
    EXPECT_EQ(form.ReportList->geometry(), TwipsRect(360, 720, 3375, 1620));
    EXPECT_EQ(form.OpenButton->geometry(), TwipsRect(3840, 720, 1215, 495));
    EXPECT_EQ(form.CancelButton->geometry(), TwipsRect(3840, 1320, 1215, 495));
    EXPECT_EQ(form.HelpButton->geometry(), TwipsRect(3840, 1920, 1215, 495));
}

// Open with nothing selected still accepts and hides the dialog, but Chosen stays empty.
TEST(GetUserFormTest, OpenWithoutASelectedRowChoosesNobody) {
    GetUserForm form({QStringLiteral("Cleo"), QStringLiteral("Abe")});
    form.show();
    form.OpenButton->click();
    EXPECT_FALSE(form.Chosen().has_value());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

TEST(GetUserFormTest, OpenTakesTheSelectedName) {
    GetUserForm form({QStringLiteral("Cleo"), QStringLiteral("Abe")});
    form.show();
    // After sorting, row 1 holds Cleo, not the second name passed in.
    form.ReportList->item(1)->setSelected(true);
    form.OpenButton->click();
    EXPECT_EQ(form.Chosen(), QStringLiteral("Cleo"));
}

TEST(GetUserFormTest, DoubleClickActsAsOpen) {
    GetUserForm form({QStringLiteral("Cleo"), QStringLiteral("Abe")});
    form.show();
    QListWidget* list = form.ReportList;
    const QPoint at = list->visualItemRect(list->item(1)).center();
    // The single click selects the row first, and the double-click then acts as Open and closes
    // the dialog.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(form.Chosen(), QStringLiteral("Cleo"));
    EXPECT_FALSE(form.isVisible());
}

// Cancel rejects the dialog and ignores the selected row.
TEST(GetUserFormTest, CancelChoosesNobody) {
    GetUserForm form({QStringLiteral("Abe")});
    form.show();
    form.ReportList->item(0)->setSelected(true);
    form.CancelButton->click();
    EXPECT_FALSE(form.Chosen().has_value());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
