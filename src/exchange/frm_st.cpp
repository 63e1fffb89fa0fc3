#include "exchange/frm_st.h"

#include "exchange/submission.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "shell/configuration.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/exchange.h"

#include <QProgressBar>

namespace tavik::exchange {
namespace {

constexpr auto caption = "국가표준배열출력";

QWidget* Usage_Panel()
{
    const QString notes[] = {
        "1. 회사명과 사업자번호를 확인하세요 ",
        "2. 회사명과 사업자번호가 없으면 빈칸에 입력하시고 저장버튼      클릭",
        "3.시작일과 종료일을 선택 후 출력을 누르십시요",
        "4.공단제출용 파일이 " + g_App_Path + '/',
        "5. report폴더에 1번폴더부터 각 200개씩 생성됩니다. ",
        "6. 각 폴더의 파일을 200개씩 공단에 올리세요. ",
    };
    QLabel* heading = Make_Label("Label7", "사   용   법 ");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QBoxLayout* column = Column_Of({heading});
    int number = 8;
    for (const QString& note : notes) {
        QLabel* label = Make_Label("Label" + QString::number(number++), note);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    return Named_Panel("SSPanel3", {}, column);
}

/// False when there is no configuration record.
bool Save_Company(Database& db, const QString& name, const QString& business_number)
{
    return db.Execute("UPDATE S_D14 SET D_F22 = ?, D_F4 = ?", {name, business_number}) > 0;
}

} // namespace

Frm_st::Frm_st()
    : Child_Window("Frm_st", caption, "submit"),
      m_company(Named<QLineEdit>("Text1")),
      m_business_number(Named<QLineEdit>("Text2")),
      m_progress(Named<QProgressBar>("ProgressBar1"))
{
    m_business_number->setMaxLength(business_number_length);
    QPushButton* output = Make_Main_Button("Cmd_Save", "출력", "submit");
    On_Click(output, Site::Exchange, [this] { Cmd_Save_Click(); });
    QWidget* card = Task_Card("submit", Make_Label("Label1_0", caption), Text::Submission_Note,
                              {Row_Of({Grows(Company_Panel(), 5), Grows(Period_Panel(), 3)}), Usage_Panel()},
                              Card_Width::Wide);
    setLayout(Task_Layout({card}, {output, Make_Exit_Button("Command1", this, "종 료")},
                          {.bar = m_progress, .place = Buttons_Place::Above}));
    m_company->setFocus();
    Guard(Site::Exchange, [this] { Form_Load(); });
}

QWidget* Frm_st::Company_Panel()
{
    QPushButton* save = Make_Button("Command2", "저장", "save");
    On_Click(save, Site::Exchange, [this] { Command2_Click(); });
    // Side by side, each example just above its box.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(Make_Label("Label4", "ex) (주)타빅"), 0, 1);
    grid->addWidget(Make_Label("Label1_1", "회사명"), 1, 0);
    grid->addWidget(m_company, 1, 1);
    grid->addWidget(Make_Label("Label3", "ex)  1234567890"), 0, 3);
    grid->addWidget(Make_Label("Label1_2", "사업자번호"), 1, 2);
    grid->addWidget(m_business_number, 1, 3);
    QLabel* reminder = Make_Label("Label2", "!!! 회사명과 사업자번호를 확인하세요");
    return Named_Panel("SSPanel1", Text::Submitting_Company,
                       Column_Of({grid, Row_Of({reminder, Stretch{}, save})}));
}

QWidget* Frm_st::Period_Panel()
{
    QFormLayout* dates = Form_Of({{"시  작  일", m_period.first}, {"종  료  일", m_period.last}});
    Name_Captions(*dates, {"Label1_3", "Label1_4"});
    return Named_Panel("SSPanel2", Text::Period, dates);
}

void Frm_st::Form_Load()
{
    const Configuration_Record record = Read_Configuration_Record(g_Cls_DB->Connection());
    // The field serves as the e-mail address elsewhere.
    m_company->setText(record.S_Email.endsWith(".com") ? QString() : record.S_Email);
    m_business_number->setText(record.U_Business);
}

bool Frm_st::Is_Company_Entered() const
{
    return !m_company->text().isEmpty() && !m_business_number->text().isEmpty();
}

void Frm_st::Command2_Click()
{
    if (!Is_Company_Entered())
        return Tell("회사명과 사업자번호를 입력하세요");
    bool is_saved = false;
    if (!Guard(Site::Exchange, [&] {
            is_saved = Save_Company(g_Cls_DB->Connection(), m_company->text(), m_business_number->text());
        }))
        return Tell(Text::Save_Failed);
    if (is_saved)
        Tell("저장되었습니다");
}

void Frm_st::Cmd_Save_Click()
{
    if (!Is_Company_Entered())
        return Tell("회사명과 사업자번호를 입력하신 후 저장 버튼을 누르세요 !");
    m_business_number->setText(m_business_number->text().rightJustified(business_number_length, '0'));
    const auto period = m_period.Checked();
    if (!period)
        return;

    Database& db = g_Cls_DB->Connection();
    Submission submission(db, m_business_number->text());
    std::vector<Trip_Summary> trips;
    const bool succeeded = Guard(Site::Exchange, [&] {
        const Busy_Pointer busy;
        trips = Load_Trip_Summaries(db, {period});
        if (trips.empty())
            return;
        m_progress->setRange(0, static_cast<int>(trips.size()));
        Show_Progress(*m_progress, 0);
        submission.Write(trips, [this](int done) { Show_Progress(*m_progress, done); });
    });
    if (!succeeded)
        return Tell("데이터생성실패" + submission.Place());
    Tell(trips.empty() ? "데이터가 없습니다" : "완료");
}

} // namespace tavik::exchange
