// After the second mission: help arrives from above.
BG shaft  MES_BG desk  BGM 8  FADE_IN  SKIP_ON
NAME 0 Tamsin  CHR 0 tamsin
NAME 1 Odo     CHR 1 odo
NAME 2 Bruna   CHR 2 bruna
POS Tamsin LEFT

>Tamsin | Monsters, this close to the village? They used to keep to the deep seams.
SE 29  FLASH  WAIT 1.2
POS Odo RIGHT  ICON Tamsin 0
>Odo | Good news! There is a second way into this shaft. As of just now.
POS Bruna CENTER  Z_FRONT Bruna
>Bruna | That was my cellar, Odo.
ICON Odo 2
>Odo | It is a much roomier cellar.
>Bruna | The slimes came up through it last night. They were not hunting, Tamsin. They were running away.
POS Bruna NONE
>Tamsin | Then whatever frightened them is further down. Will you two dig with me?
ICON Odo 3
>Odo | I thought you would never ask. I have already lit the next fuse.

END:
SKIP_OFF  BGM_OUT 1  FADE_OUT  WAIT 1
#END
