// The Sleeping Forge.
BG forge  MES_BG desk  BGM 10  FADE_IN  SKIP_ON
NAME 0 Hako    CHR 0 hako
NAME 1 Isolde  CHR 1 isolde
WAIT 1

>Legend | The mountain once had a forge, and the forge had a smith who could not stop.
POS Hako LEFT  SE 20
>Hako | Nine thousand spades! Tomorrow, ten thousand!
SE 48
>Legend | He fed it until the rock ran like honey, and the wyrm beneath began to stir.
POS Isolde RIGHT
>Isolde | The valley has forty people, Hako. How many hands do you think they have?
ICON Hako 2
>Hako | If I stop, the fire dies. I raised it from a spark.
>Isolde | It need not die. It is only overtired, and so are you.

SE 50  FLASH  BG deep  BGM 11  WAIT 1.5
>Legend | She laid a quilt of frost over the coals, and he sang until they dimmed.
>Hako | We will leave the door ajar. It does not like the dark.

END:
SKIP_OFF
>info | The tablet is still warm. Something was hidden inside!
BGM_OUT 1  FADE_OUT  WAIT 1
#END
