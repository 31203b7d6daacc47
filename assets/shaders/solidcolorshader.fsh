// One flat colour wherever the picture is not fully transparent, for the pixel collision test.
precision mediump float;

uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;

varying mediump vec2 v_texCoord;

void main() {
    if (texture2D(u_texture, v_texCoord).a == 0.0) discard;
    gl_FragColor = vec4(float(u_color_red), 0.0, float(u_color_blue), 255.0) / 255.0;
}
