// Chooses the language of the program's messages from the user's settings
// and puts its catalog in use, once at start: on Linux the installed .mo
// file (a translator's new one takes effect without a new build), on
// Windows the catalog compiled into the program, which is one file.
#pragma once

namespace tessal {

void useMessagesOfTheLocale();

}  // namespace tessal
