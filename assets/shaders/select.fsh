// The picture a third of the way to white.
precision mediump float;

uniform sampler2D u_texture;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = mix(texel, vec4(texel.a), 0.35) * v_color;
}
