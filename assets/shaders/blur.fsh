// The picture under a 5 x 5 tent filter.
precision mediump float;

uniform sampler2D u_texture;
uniform vec2 u_stepSize;  // The sprite's size in points.

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
    vec4 sum = vec4(0.0);
    for (float y = -2.0; y <= 2.0; y += 1.0) {
        for (float x = -2.0; x <= 2.0; x += 1.0) {
            sum += texture2D(u_texture, v_texCoord + vec2(x, y) / u_stepSize) * (3.0 - abs(x)) * (3.0 - abs(y));
        }
    }
    gl_FragColor = sum / 81.0 * v_color;
}
