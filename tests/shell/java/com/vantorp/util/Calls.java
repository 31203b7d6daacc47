package com.vantorp.util;

import java.util.Arrays;

/** Notes what the module calls, one line a call: the method's name and its arguments. */
public final class Calls {
    private static final StringBuilder noted = new StringBuilder();

    public static void note(Object... arguments) {
        noted.append(new Throwable().getStackTrace()[1].getMethodName());
        noted.append(Arrays.deepToString(arguments)).append('\n');
    }

    public static String take() {
        String text = noted.toString();
        noted.setLength(0);
        return text;
    }
}
