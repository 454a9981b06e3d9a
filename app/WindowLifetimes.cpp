#include "app/WindowLifetimes.h"

#include "app/frmMain.h"
#include "report/frmSave.h"
#include "result/frmAstroTarotResult.h"
#include "ui/CaptionLabel.h"
#include "ui/FormInstance.h"
#include "ui/Language.h"
#include "ui/ScreenFit.h"

namespace WindowLifetimes {

namespace {

// A fresh result window, built in the language now spoken, takes the place
// of one built in the language before, where the person was in the reading.
void showInChosenLanguage(frmAstroTarotResult* result)
{
    const frmAstroTarotResult::Place place = result->place();
    result->closeForHandOver();
    frmAstroTarotResult* fresh = FormInstance<frmAstroTarotResult>::get();
    fresh->DisplayReading(result->reading());
    fresh->PresentCardSet();
    fresh->showPlace(place);
    leadOnFrom(fresh);
    ShowCentred(fresh, result);
}

void showOpenWindowsInChosenLanguage()
{
    FormInstance<frmAstroTarotResult>::dropBuiltAhead();
    CaptionLabel::clearLayoutCache();
    if (frmSave* report = FormInstance<frmSave>::ifLoaded()) {
        FormInstance<frmSave>::unload(report);
        report->deleteLater();
    }
    if (frmMain* input = FormInstance<frmMain>::ifLoaded())
        input->showInChosenLanguage();
    if (frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded())
        showInChosenLanguage(result);
}

} // namespace

void followChosenLanguage()
{
    static const QMetaObject::Connection following = QObject::connect(
        Language::Notifier::instance(), &Language::Notifier::changed, &showOpenWindowsInChosenLanguage);
    Q_UNUSED(following);
}

void leadOnFrom(frmAstroTarotResult* result)
{
    QObject::connect(result, &frmAstroTarotResult::backRequested, result,
                     [result] { ShowCentred(FormInstance<frmMain>::get(), result); });
}

} // namespace WindowLifetimes
