package com.vantorp.orbisle;

import com.vantorp.util.Calls;

public final class AppActivity {
    static String vtPlayGameMessage(String command) {
        Calls.note(command.replaceAll("\\s", ""));
        return "{\"ret_code\": \"💎\"}";
    }

    static void igaworksendsession() { Calls.note(); }
    static int checkTapjoy() { return 7; }
    static void engagementTapjoy() { Calls.note(); }
    static void openTapjoy() { Calls.note(); }
}
