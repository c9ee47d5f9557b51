/*
 * Builds an English and a German sentence around the caller's command names and shows them as
 * information.
 */
#include "app/form_main_notyet.h"

#include "core/tools_message.h"

void Form_Main_Not_Available_Yet(const std::string& what_en, const std::string& what_de) {
    Message_Info_EN_DE(what_en + " is not available yet in this version of Velmora.",
                       what_de + " ist in dieser Version von Velmora noch nicht verfügbar.");
}
