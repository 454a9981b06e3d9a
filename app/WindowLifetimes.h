// How each window lives, in one place. Every window class has one instance,
// made on first use (ui/FormInstance.h). What each does when the person
// chooses another language in Help › Language:
//
//   frmMain              shows itself again at once, built in the language,
//                        with what was typed and the same link in front
//   frmAstroTarotResult  shows the same reading, page and card again at once,
//                        built in the language; Back still leads to a fresh
//                        input window
//   ...built ahead       lets go: the next one is built in the language
//   frmSave              (loaded hidden for the program's life) lets go: Save
//                        builds it again in the language
//   frmAbout             nothing: it is modal, and the language is chosen on
//                        the main windows' menus
//
// What laying out the last language's captions worked out goes with it.
#pragma once

class frmAstroTarotResult;

namespace WindowLifetimes {

// Makes the windows follow the language the person chooses; once a process,
// however often it is called.
void followChosenLanguage();

// Leads on from a result window just shown: Back to a fresh input window,
// and a language chosen on it to the same reading in that language.
void leadOnFrom(frmAstroTarotResult* result);

} // namespace WindowLifetimes
