/*
 * Holds the one shared hook table and empties it again.
 */
#include "app/form_main_hooks.h"

Form_Main_Hooks_Type Form_Main_Hooks;

void Form_Main_Hooks_Reset() { Form_Main_Hooks = Form_Main_Hooks_Type{}; }
