// Procedures of the play tick and the front end that the next steps of the
// work fill in; until then they do nothing.
#include "main_form.h"
namespace quorbital {
void MainForm::StartGalaxy() {}
void MainForm::Timer1_Timer() {}
}
